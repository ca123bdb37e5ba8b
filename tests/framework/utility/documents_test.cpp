/*
 * Checks how documents leave the office: a missing template, workbooks saved under fresh names,
 * the search for a workbook by an old path, and table exports read back by Python libraries. File
 * names are checked against the office's root folder, where the tests also place their input.
 */
#include "framework/utility/table_export.h"
#include "platform/store/store_table.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using DocumentsTest = OfficeTest;

TEST_F(DocumentsTest, BackingOutOfAMissingTemplateStopsWithoutAWord) {
  EXPECT_THROW(from_template(office, "lost"), Cancelled);
  EXPECT_TRUE(clerk.messages.empty());
}

TEST_F(DocumentsTest, EachWorkbookGetsAFreshNameInTheOutputFolderAndOneThatNothingOpensIsNamed) {
  hand_over(office, Workbook(), "1/2名單");
  // Switched off between the two calls, so the single message heard must belong to the second
  // workbook.
  clerk.has_spreadsheet_program = false;
  hand_over(office, Workbook(), "1/2名單");

  ASSERT_EQ(clerk.documents.size(), 2u);
  EXPECT_NE(clerk.documents[0], clerk.documents[1]);
  for (const fs::path& file : clerk.documents) {
    EXPECT_EQ(file.parent_path(), office.app_root / "output");
    EXPECT_TRUE(fs::exists(file));
  }
  // The slash cannot stand in a file name and is dropped, and -2 keeps the second workbook of the
  // day from replacing the first.
  EXPECT_EQ(clerk.documents[1].filename(), fs::path("12名單-1151015-2.xlsx"));
  EXPECT_THAT(
      clerk.heard(),
      ElementsAre("無法開啟「12名單-1151015-2.xlsx」：這部電腦沒有可以開啟它的程式，或是程式無法開啟它。\n"
                  "檔案存放在：\n" +
                  (office.app_root / "output").string()));
}

TEST_F(DocumentsTest, AWorkbookIsFoundUnderEitherExtension) {
  write_bytes(office.app_root / "corse.xlsx", "");
  // The folder in the path is ignored, the case does not matter, and .xlsx is found where .xls was
  // asked for. With neither file there, the .xls name comes back.
  EXPECT_EQ(workbook_path(office, "\\ostrel\\CORSE.xls"), office.app_root / "corse.xlsx");
  EXPECT_EQ(workbook_path(office, "parent"), office.app_root / "parent.xls");
}

TEST_F(DocumentsTest, AnIndependentReaderGetsEachExportBackWithoutPasswords) {
  add(Password{.pas_id = "01", .pas_num = "hash", .pas_name = "許功蓋", .sure = true, .level = 3});
  const StoreTable table(store.from<Password>());
  for (const ExportFormat format : {ExportFormat::dbf, ExportFormat::workbook, ExportFormat::text})
    export_table(office, table, "DATA1", format);

  write_bytes(office.app_root / "check.py", R"(
import dbfread, openpyxl
assert [list(row.values()) for row in dbfread.DBF('DATA1.dbf', encoding='cp950')] == [['01', '', '許功蓋', True, 3]]
names, row = openpyxl.load_workbook('DATA1.xlsx').active.values
assert names[:2] == ('pas_id', 'pas_num') and row[:3] == ('01', None, '許功蓋') and row[4] == 3
assert open('DATA1.txt', 'rb').read().decode('cp950') == '01'.ljust(138) + '許功蓋    T3\r\n'
)");
  // A Python assert that fails ends the script with a nonzero status, so 0 means that the three
  // formats all read back with pas_num blank.
  EXPECT_EQ(
      std::system(fmt::format("cd '{}' && /usr/bin/python3 check.py", office.app_root.string()).c_str()), 0);
}

}  // namespace
}  // namespace ostrel::testing
