/*
 * Prints the list of one entry year and checks that its first cell ends in the school code and
 * that exactly one message asks for the head count to be checked.
 */
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using StatschTest = SampleScreenTest;

TEST_F(StatschTest, TheListOfAnEntryYearIsHandedOverAndTheOperatorToldHowToSaveIt) {
  const Driver screen = open("statsch");
  screen.type("[入學年度]", "113").click("列印");
  const Workbook book = clerk.workbook();
  EXPECT_EQ(book.sheet().text(1, 3), "1");
  EXPECT_TRUE(book.sheet().text(1, 1).ends_with("999401"));
  EXPECT_THAT(clerk.heard(), ::testing::ElementsAre(::testing::StartsWith("請核對人數")));
  screen.picture();
}

}  // namespace
}  // namespace ostrel::testing
