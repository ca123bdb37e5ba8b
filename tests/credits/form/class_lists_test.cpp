/*
 * Presses the print buttons of the class list screens on the sample school and checks the title in
 * A1, so that a button wired to another list is noticed. The screen blsco comes twice because it
 * prints two lists.
 */
#include "platform/sheet/workbook.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using ::testing::HasSubstr;

using ClassListScreensTest = SampleScreenTest;

TEST_F(ClassListScreensTest, EachButtonPrintsItsOwnList) {
  office.term = {114, Semester::second};
  const std::tuple<const char*, const char*, const char*> cases[]{{"ntg21lst", "列印", "學分超過1/2名單"},
                                                                  {"rescolst", "列印", "學分重修名單"},
                                                                  {"clwtlst", "列印", "學分累計名單"},
                                                                  {"blsco", "明細列印", "【補考】名單"},
                                                                  {"blsco", "總表列印", "補考繳費總表"}};
  for (const auto& [name, button, heading] : cases) {
    open(name).click("A").fill("班級記號", "a").click(button).close();
    EXPECT_THAT(clerk.workbook().sheet().text("A1").str(), HasSubstr(heading));
  }
  // The date of the make-up exam applies to promotion lists, so choosing 留級 disables it.
  EXPECT_FALSE(open("blsco").click("留級").enabled("補考日期"));
}

}  // namespace
}  // namespace ostrel::testing
