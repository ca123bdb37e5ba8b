/*
 * Tests how score definitions travel between the store and DBF files. An import replaces the whole
 * table or changes nothing, and an export writes a file that the import can read back. The fixture
 * starts with a single row, 03 A2, so a test can see at once whether the earlier rows survived.
 * The slots helper reads the table through definitions and so shows the order the exports get.
 */
#include "exports/score_definitions.h"

#include "platform/files/dbf_rows.h"
#include "platform/files/replace.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

using namespace exports;
using ::testing::ElementsAre;
using ::testing::Field;

// Puts slot, course, grade and semester into one string: slot 05 with ZZZ01, grade 2 and semester
// 1 reads 05 ZZZ01 21.
auto slots(Store& store) {
  std::vector<std::string> all;
  for (const Uvcode& row : definitions<Uvcode>(store))
    all.push_back(fmt::format("{} {} {}{}", row.uvcode.str(), row.cr_no.str(), row.grade, row.sem));
  return all;
}

class ScoreDefinitionsTest : public OfficeTest {
 protected:
  ScoreDefinitionsTest() { add(Uvcode{.uvcode = "03", .cr_no = "A2", .grade = 1, .sem = 1}); }

  std::filesystem::path source = folder / "source.dbf";
};

TEST_F(ScoreDefinitionsTest, TheImportReplacesEveryRowUncheckedAndInTheSourcesOrder) {
  add(Uvcode{.uvcode = "04", .cr_no = "ZZZ01", .grade = 1, .sem = 1});
  // Slot 77 and grade 5 would be refused by the export check, yet the import takes them. Both rows
  // of slot 05 are kept, and they stay in the order of the source when the table is read by slot.
  const std::vector<Uvcode> rows{
      {.uvcode = "05", .name = "國文", .cr_no = "ZZZ01", .grade = 2, .sem = 1, .mark = "*"},
      {.uvcode = "77", .cr_no = "ZZZ02", .grade = 5, .sem = 2},
      {.uvcode = "05", .cr_no = "ZZZ03", .grade = 1, .sem = 2}};
  ASSERT_EQ(write_dbf(rows, source), "");
  import_definitions<Uvcode>(store, DbfTable(source));
  EXPECT_THAT(slots(store), ElementsAre("05 ZZZ01 21", "05 ZZZ03 12", "77 ZZZ02 52"));
  EXPECT_EQ(definitions<Uvcode>(store).front().mark, "*");

  // A source without rows is valid too and empties the table.
  ASSERT_EQ(write_dbf(std::vector<Uvcode>{}, source), "");
  import_definitions<Uvcode>(store, DbfTable(source));
  EXPECT_TRUE(slots(store).empty());
}

TEST_F(ScoreDefinitionsTest, ASourceWithoutAFieldIsRefusedAndChangesNothing) {
  // Everything required is present except cr_no, so the message can only be about that field. The
  // absent mark is not complained about.
  MemoryTable lacking("lacking", {{.name = "uvcode", .width = 2},
                                  {.name = "name", .width = 20},
                                  {.name = "grade", .type = FieldType::number, .width = 1},
                                  {.name = "sem", .type = FieldType::number, .width = 1}});
  lacking.add({Text("05"), Text("國文"), Number(2), Number(1)});
  ASSERT_EQ(write_dbf(lacking, source), "");
  EXPECT_THAT([&] { import_definitions<Uvcode>(store, DbfTable(source)); }, FailsSaying("缺少欄位 cr_no"));
  // The fields are checked before the earlier rows are removed.
  EXPECT_THAT(slots(store), ElementsAre("03 A2 11"));

  // The elective table needs neither grade nor semester, nor a mark.
  MemoryTable elective(
      "elective",
      {{.name = "uvcode", .width = 2}, {.name = "name", .width = 20}, {.name = "cr_no", .width = 5}});
  elective.add({Text("08"), Text("數學"), Text("ZZZ03")});
  ASSERT_EQ(write_dbf(elective, source), "");
  import_definitions<Uvcodes>(store, DbfTable(source));
  EXPECT_THAT(definitions<Uvcodes>(store), ElementsAre(Field(&Uvcodes::cr_no, Text("ZZZ03"))));
}

TEST_F(ScoreDefinitionsTest, AnImportThatFailsHalfwayKeepsTheEarlierRows) {
  ASSERT_EQ(
      write_dbf(std::vector<Uvcode>(3, {.uvcode = "05", .cr_no = "ZZZ01", .grade = 1, .sem = 1}), source),
      "");
  // The writes to the table are made to fail while the import is replacing its rows. The earlier
  // row must be back afterwards, so removal and insertion have to succeed or be undone together.
  break_writes_to("uvcode", 1);
  EXPECT_THROW(import_definitions<Uvcode>(store, DbfTable(source)), Failure);
  EXPECT_THAT(slots(store), ElementsAre("03 A2 11"));
}

TEST_F(ScoreDefinitionsTest, TheExportWritesTheWholeYearIntoItsNameAndReadsBack) {
  EXPECT_EQ(definitions_file<Uvcode>(office), office.app_root / "data" / "uvcode-115.dbf");
  EXPECT_EQ(definitions_file<Uvcodes>(office), office.app_root / "data" / "uvcds-115.dbf");
  add(Uvcode{.uvcode = "05", .name = "國文二上", .cr_no = "ZZZ01", .grade = 2, .sem = 1, .mark = "A"});
  const std::filesystem::path file = office.app_root / "data" / "uvcode-115.dbf";
  // An existing file must not stop the export; it is replaced.
  write_bytes(file, "an earlier file");
  ASSERT_EQ(export_definitions<Uvcode>(store, file), "");
  // Reads the file with the Python library dbfread, so that a mistake shared by the writer and
  // reader of this program would still show. Strict decoding fails on any byte that is not valid
  // cp950, and the assertions pin field names, field order and numeric types.
  write_bytes(
      folder / "check.py",
      "import dbfread\n"
      "table = dbfread.DBF('" +
          file.string() +
          "', encoding='cp950', char_decode_errors='strict')\n"
          "assert table.field_names == ['UVCODE', 'NAME', 'CR_NO', 'GRADE', 'SEM', 'MARK'], "
          "table.field_names\n"
          "rows = [tuple(row.values()) for row in table]\n"
          "assert rows == [('03', '', 'A2', 1, 1, ''), ('05', '國文二上', 'ZZZ01', 2, 1, 'A')], rows\n");
  // A failed assertion ends Python with a status other than 0. The test needs dbfread installed
  // for this interpreter.
  EXPECT_EQ(std::system(fmt::format("/usr/bin/python3 '{}'", (folder / "check.py").string()).c_str()), 0);

  // What it wrote, it imports again.
  store.from<Uvcode>().remove();
  import_definitions<Uvcode>(store, DbfTable(file));
  EXPECT_THAT(slots(store), ElementsAre("03 A2 11", "05 ZZZ01 21"));
}

TEST_F(ScoreDefinitionsTest, AnExportOfNoRowsLeavesTheEarlierFile) {
  store.from<Uvcodes>().remove();
  const std::filesystem::path file = definitions_file<Uvcodes>(office);
  write_bytes(file, "an earlier file");
  // The exception has to come before the file is touched, or the earlier content would be lost.
  EXPECT_THAT([&] { (void)export_definitions<Uvcodes>(store, file); },
              ::testing::ThrowsMessage<NothingFound>("找不到要匯出的成績定義。"));
  EXPECT_EQ(read_file(file), "an earlier file");
}

}  // namespace
}  // namespace ostrel::testing
