/*
 * Drives the change report screen on sample data, from its boxes and buttons to the workbook
 * handed to the clerk.
 */
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using CalstueTest = SampleScreenTest;

// Adds up a block of cells, so the test needs no exact figures from the sample data.
int counted(const Sheet& sheet, int first_row, int last_row, int first_column, int last_column) {
  int sum = 0;
  for (int row = first_row; row <= last_row; ++row)
    for (int column = first_column; column <= last_column; ++column)
      sum += sheet.text(row, column).number().to_int();
  return sum;
}

TEST_F(CalstueTest, EachButtonFillsItsSchoolsSheetFromTheBoxes) {
  // The date must be fixed before the screen opens, since opening fills the date box.
  office.today = [] { return Date::roc(115, 12, 29); };
  const Driver screen = open("calstue");
  EXPECT_EQ(screen.text("[報表日期]"), "115/12/29");
  screen.type("[學校名稱]", "青禾").click("日校");
  const Workbook day = clerk.workbook();
  EXPECT_GT(counted(day.sheet(), 9, 28, 10, 15), 0);
  EXPECT_EQ(day.sheet().text(1, 16), "青禾(教務處)");
  EXPECT_EQ(day.sheet().text(34, 19), "中華民國115年12月29日編製");
  screen.picture();

  screen.click("普通科").type("[報表日期]", "116/1/2").click("日校");
  const Workbook general = clerk.workbook();
  EXPECT_EQ(general.sheet().text(1, 1), "學生異動報告表（普通科）");
  // Choosing 普通科 changes the title but none of the counts in total, extended study included.
  EXPECT_EQ(counted(general.sheet(), 9, 28, 10, 19), counted(day.sheet(), 9, 28, 10, 19));
  EXPECT_EQ(general.sheet().text(34, 19), "中華民國116年01月02日編製");

  screen.click("進修");
  EXPECT_EQ(clerk.workbook().sheet().text(1, 1), "學生異動報告表（進修學校）");
  // The semester choice stays in force for the button pressed after it.
  screen.click("下學期").click("實技");
  EXPECT_EQ(clerk.workbook().sheet().text(5, 9), "中華民國一佰十五學年第二學期");
  EXPECT_EQ(clerk.workbook().sheet().text(5, 4), "B");
  EXPECT_TRUE(clerk.heard().empty());
}

}  // namespace
}  // namespace ostrel::testing
