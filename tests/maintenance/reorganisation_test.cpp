/*
 * Checks the packing of DBF files and the reorganising of a whole folder. Most tests start from a
 * small file with one row marked deleted, run the code and compare bytes or rows afterwards. The
 * fixture adds an office with a store in its data folder and a callback that collects the names
 * reported during a run, which shows what was handled and whether a refused run had begun.
 */
#include "maintenance/reorganisation.h"

#include "credits/failed_files.h"
#include "platform/files/dbf_rows.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "school/tables.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"

namespace ostrel::maintenance {
namespace {

using ::testing::ElementsAre;

/// Three failed-credit rows, the second marked deleted; returns the bytes as they then lie.
std::string write_with_deleted_row(const std::filesystem::path& file) {
  std::vector<credits::Ntgsco> rows{{.cr_no = "101A1"}, {.cr_no = "101A2"}, {.cr_no = "101A3"}};
  EXPECT_EQ(write_dbf(rows, file), "");
  std::string bytes = read_file(file);
  const DbfHeader header = DbfHeader::read(bytes, std::ssize(bytes), "t");
  // Rows are counted from 1 here and a row's first byte is its deletion mark, so changing this one
  // byte deletes 101A2 and leaves its data in place.
  bytes[header.start_of(2)] = DbfHeader::deleted_mark;
  replace_file(file, bytes);
  return bytes;
}

TEST(PackDbf, DropsTheDeletedRowsAndKeepsEveryOtherByte) {
  testing::TempFolder folder;
  const auto file = folder.path() / "ntgsco.dbf";
  const std::string before = write_with_deleted_row(file);
  const DbfHeader header = DbfHeader::read(before, std::ssize(before), "t");

  ASSERT_TRUE(pack_dbf(file));
  // Cutting from the start of row 2 to the start of row 3 takes out one whole row with its mark;
  // the header before it and whatever follows the last row must survive.
  std::string expected = before.substr(0, header.start_of(2)) + before.substr(header.start_of(3));
  expected[4] = 2;  // the row count, after the date
  EXPECT_EQ(read_file(file), expected);
  std::vector<std::string> codes;
  for (const credits::Ntgsco& row : read_dbf<credits::Ntgsco>(file)) codes.push_back(row.cr_no.str());
  EXPECT_THAT(codes, ElementsAre("101A1", "101A3"));

  // With no deleted row left, packing returns false and must not alter the file.
  EXPECT_FALSE(pack_dbf(file));
  EXPECT_EQ(read_file(file), expected);
}

class ReorganisationTest : public testing::OfficeTest {
 protected:
  /// On the store in the data folder, which another PC can open.
  ReorganisationTest() : OfficeTest(testing::Data::empty, "") {}

  std::filesystem::path data() const { return office.app_root / "data"; }
  std::vector<std::string> seen;
  std::function<void(std::string_view)> see = [this](std::string_view name) { seen.emplace_back(name); };
};

TEST_F(ReorganisationTest, KeepsTheStoreRowsAndIdsAndPacksTheFilesWithoutAnIndex) {
  const Class first = add(Class{.cl_no = "15301111"});
  add(Class{.cl_no = "15301112"});
  const Class third = add(Class{.cl_no = "15301113"});
  // Removing the middle row leaves a gap in the ids, so the check below would notice rows being
  // renumbered.
  store.where(&Class::cl_no, "15301112").remove();
  const std::string indexed = write_with_deleted_row(data() / "other.dbf");
  // The index has its file's name in another case and no real index content: its mere presence
  // must keep other.dbf from being packed.
  replace_file(data() / "OTHER.CDX", "index");
  write_with_deleted_row(data() / "ntgsco.dbf");

  const auto left_alone = reorganise_folder(office, data(), see);

  EXPECT_THAT(left_alone, ElementsAre(data() / "other.dbf"));
  EXPECT_EQ(read_file(data() / "other.dbf"), indexed);
  EXPECT_EQ(read_dbf<credits::Ntgsco>(data() / "ntgsco.dbf").size(), 2);
  std::vector<RowId> ids;
  for (const Class& row : store.from<Class>().all()) ids.push_back(row.id);
  EXPECT_THAT(ids, ::testing::UnorderedElementsAre(first.id, third.id));
  // One report for each table of the catalog and one for the packed file; other.dbf, left alone,
  // is not reported.
  EXPECT_EQ(seen.size(), catalog().tables.size() + 1);
  EXPECT_EQ(seen.back(), "ntgsco.dbf");
}

TEST_F(ReorganisationTest, AnotherFolderHasOnlyItsFilesPacked) {
  const auto elsewhere = folder.path() / "elsewhere";
  std::filesystem::create_directories(elsewhere);
  write_with_deleted_row(elsewhere / "a.DBF");
  reorganise_folder(office, elsewhere, see);
  EXPECT_THAT(seen, ElementsAre("a.DBF"));
  EXPECT_EQ(read_dbf<credits::Ntgsco>(elsewhere / "a.DBF").size(), 2);
}

TEST_F(ReorganisationTest, ATableInUseElsewhereStopsTheRunBeforeAnyChange) {
  const std::string before = write_with_deleted_row(data() / "ntgsco.dbf");
  ASSERT_TRUE(std::filesystem::exists(data() / "ostrel.db"));
  Store other_pc(path_text(data() / "ostrel.db"), catalog());
  // A shared hold on a single table is enough to stop the run, and it lasts until the test ends.
  const Hold in_use = other_pc.hold("sltcor", Access::shared);

  EXPECT_THAT([&] { reorganise_folder(office, data(), see); }, testing::FailsSaying("sltcor"));
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(read_file(data() / "ntgsco.dbf"), before);
}

}  // namespace
}  // namespace ostrel::maintenance
