/*
 * Prints the junior high list by entry year and by marked class, and checks that each mode
 * disables the other's print button.
 */
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using KbschlstTest = SampleScreenTest;

TEST_F(KbschlstTest, TheModeChoosesBetweenTheEntryYearAndTheMarkedClasses) {
  const Driver screen = open("kbschlst");
  EXPECT_FALSE(screen.enabled("列印(指定班級)"));
  screen.click("列印(入學年度)");
  EXPECT_EQ(clerk.workbook().sheet().text(1, 1), "115學年度入學學生基本資料(國中)一覽表");
  EXPECT_NE(clerk.workbook().sheet().text(3, 2), "?\?");
  screen.picture();
  screen.click("指定班級");
  EXPECT_FALSE(screen.enabled("列印(入學年度)"));
  screen.type("班級記號", "a").click("列印(指定班級)");
  EXPECT_NE(clerk.workbook().sheet().text(3, 17), "");
  EXPECT_TRUE(clerk.heard().empty());
}

}  // namespace
}  // namespace ostrel::testing
