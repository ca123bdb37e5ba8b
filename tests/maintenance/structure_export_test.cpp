/*
 * Checks the export that describes each table of a folder in a workbook of its own, one line for
 * each field. Small DBF files are written, the export is run, and the numbered workbooks are read
 * back as lines of text. The names passed to the callback give the order of the work, which also
 * decides the number in each workbook's name. Failures must come before the first name is reported
 * or the first workbook is written.
 */
#include "maintenance/structure_export.h"

#include "credits/failed_files.h"
#include "platform/files/dbf_rows.h"
#include "platform/files/paths.h"
#include "school/tables.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::maintenance {
namespace {

using ::testing::ElementsAre;

// clang-format off
struct Plain : Record {
  // Only the text and number columns state a width; the date and the bool get theirs from their
  // type, 8 and 1 in the lines expected below.
  OSTREL_TABLE(Plain, "plain", (code, Text, 6), (amount, Number, 7, 2), (day, Date), (done, bool))
};
// clang-format on

std::vector<std::string> rows_of(const std::filesystem::path& file) {
  const Workbook book = read_workbook(file);
  std::vector<std::string> rows;
  // Rows count from 1 and last_row() is itself a row, hence the <=; the headings come back as the
  // first line.
  for (int row = 1; row <= book.sheet().last_row(); ++row)
    rows.push_back(testing::row_text(book.sheet(), row));
  return rows;
}

class StructureExportTest : public testing::OfficeTest {
 protected:
  /// On the store in the data folder, which another PC can open.
  StructureExportTest() : OfficeTest(testing::Data::empty, "") {}

  std::vector<std::string> seen;
  std::function<void(std::string_view)> see = [this](std::string_view name) { seen.emplace_back(name); };
};

TEST_F(StructureExportTest, EachTableOfAFolderGetsAWorkbookOfItsOwn) {
  const auto elsewhere = folder.path() / "elsewhere";
  std::filesystem::create_directories(elsewhere);
  // Written out of order, so that the sorted order expected below cannot come from the order of
  // creation.
  for (const char* name : {"b.dbf", "a.DBF", "c.dbf"})
    ASSERT_EQ(write_dbf(std::vector<Plain>(1), elsewhere / name), "");

  EXPECT_EQ(export_structures(office, elsewhere, see), 3);
  EXPECT_THAT(seen, ElementsAre("a.DBF", "b.dbf", "c.dbf"));
  // b.dbf is second in sorted order and so becomes struct2; the table column drops the extension.
  EXPECT_THAT(rows_of(elsewhere / "struct2.xlsx"),
              ElementsAre("table|field_name|field_type|field_len|field_dec", "b|code|C|6|0", "b|amount|N|7|2",
                          "b|day|D|8|0", "b|done|L|1|0"));
  // A second run must write over struct1 to struct3 and not number on from 4.
  EXPECT_EQ(export_structures(office, elsewhere, see), 3);
  EXPECT_FALSE(std::filesystem::exists(elsewhere / "struct4.xlsx"));
}

TEST_F(StructureExportTest, TheDataFolderGivesTheStoreTablesFirst) {
  ASSERT_EQ(write_dbf(std::vector<Plain>(1), office.app_root / "data/plain.dbf"), "");
  const int written = export_structures(office, office.app_root / "data", see);
  EXPECT_EQ(written, std::ssize(catalog().tables) + 1);
  EXPECT_EQ(seen.front(), "sirno");
  EXPECT_EQ(seen.back(), "plain.dbf");
  EXPECT_EQ(rows_of(office.app_root / "data/struct1.xlsx").at(1), "sirno|acc|C|10|0");
}

TEST_F(StructureExportTest, AMissingFolderOrATableInUseStopsItBeforeAnyWorkbook) {
  EXPECT_THAT([&] { export_structures(office, folder.path() / "nowhere", see); },
              testing::FailsSaying("nowhere"));
  Store other_pc(path_text(office.app_root / "data/ostrel.db"), catalog());
  const Hold in_use = other_pc.hold("stusco", Access::exclusive);
  EXPECT_THAT([&] { export_structures(office, office.app_root / "data", see); },
              testing::FailsSaying("stusco"));
  // Neither failed call may have reported a name: the callback's list is shared by both.
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(std::filesystem::exists(office.app_root / "data/struct1.xlsx"));
}

}  // namespace
}  // namespace ostrel::maintenance
