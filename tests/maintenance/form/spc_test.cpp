/*
 * Clicks the two patch buttons of the "spc" screen and checks that the clerk hears one count per
 * step, zeros included.
 */
#include "school/tables.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::maintenance {
namespace {

using ::testing::ElementsAre;

using SpcScreenTest = testing::ScreenTest;

TEST_F(SpcScreenTest, EachButtonRunsItsPatchAndTellsTheCountsAfterwards) {
  add(Studata{.st_no = "231305"});
  const testing::Driver screen = open("spc");
  EXPECT_EQ(screen.caption(), "");
  screen.picture();
  screen.click("spc1");
  EXPECT_EQ(clerk.heard().front(), "studata:   1");
  // The prefix 2313 becomes 23B1 and the last two digits stay.
  EXPECT_EQ(store.from<Studata>().all()[0].st_no, "23B105");
  screen.click("spc2");
  EXPECT_THAT(clerk.heard(),
              ElementsAre("sltcor:   0", "sltcor:   0", "awrec:   0", "absence:   0", "corse:   0"));
}

}  // namespace
}  // namespace ostrel::maintenance
