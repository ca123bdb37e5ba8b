/*
 * Prints the list by dates and then by term, where each mode disables the other's fields and blank
 * dates are refused with a message.
 */
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using StuelstTest = SampleScreenTest;

TEST_F(StuelstTest, TheListTakesTheDatesOrTheTermThatTheModeEnables) {
  const Driver screen = open("stuelst");
  EXPECT_FALSE(screen.enabled("學期次："));
  screen.click("開始列印");
  EXPECT_THAT(clerk.heard(), ::testing::ElementsAre("日期不可為空白"));
  screen.type("統計日期：從", "115/08/01").type("至", "116/07/31").click("備註加印").click("開始列印");
  EXPECT_EQ(clerk.workbook().sheet().text(2, 1), "統計日期115/08/01至116/07/31止");
  EXPECT_NE(clerk.workbook().sheet().text(4, 3), "");
  screen.picture();
  screen.click("學期次");
  EXPECT_FALSE(screen.enabled("至"));
  screen.click("開始列印");
  EXPECT_NE(clerk.workbook().sheet().text(4, 6), "");
  // Reading heard() empties it, so the earlier message about the dates no longer counts here.
  EXPECT_TRUE(clerk.heard().empty());
}

}  // namespace
}  // namespace ostrel::testing
