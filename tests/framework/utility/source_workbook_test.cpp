/*
 * Reads one sheet from .xlsx and .xls and checks that a cell holding a time is refused as a code
 * or a text, with the reason noted.
 */
#include "framework/utility/source_workbook.h"

#include "tests/support/folders.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

TEST(SourceWorkbook, ATimeOfDayIsNoCodeNorTextAndATextThatReadsAsOneIsTaken) {
  TempFolder folder;
  Workbook written;
  Sheet& sheet = written.sheet();
  // Row 1 has a real time in the code column and row 2 one in the name column. Row 3 has the same
  // look as plain text in both, so it alone is taken, which gives NNY.
  set_time_of_day(sheet, 1, 1, 8, 30);
  sheet.set_row(2, 1, {"08:30"});
  set_time_of_day(sheet, 2, 2, 12, 15);
  sheet.set_row(3, 1, {"08:30", "08:30"});
  sheet.set(1, 2, "甲");
  write_xlsx(written, folder / "cells.xlsx");
  // The same rows as LibreOffice saves them in .xls.
  const std::filesystem::path files[] = {folder / "cells.xlsx",
                                         fixture("framework/utility/files/time_cells.xls")};

  constexpr SourceColumn columns[] = {{1, Holds::code, "學號"}, {2, Holds::text, "姓名"}};
  for (const std::filesystem::path& file : files) {
    const Workbook book = read_workbook(file);
    Warnings refused;
    std::string taken;
    for (int row = 1; row <= 3; ++row) taken += takes_row(book.sheet(), row, columns, refused) ? "Y" : "N";
    EXPECT_EQ(taken, "NNY") << file;
    EXPECT_THAT(refused.lines(), ElementsAre("第1列 學號<08:30>不是代碼", "第2列 姓名<12:15>不是文字"))
        << file;
  }
}

}  // namespace
}  // namespace ostrel::testing
