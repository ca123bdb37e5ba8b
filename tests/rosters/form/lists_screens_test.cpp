#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using ListsScreensTest = ScreenTest;

TEST_F(ListsScreensTest, TheRegistrationListPrintsTheClassesOfTheMarkWithTheOperatorsGirlMarker) {
  add(Class{.cl_no = "15301111", .cl_name = "機械一甲", .cl_mark1 = "B"});
  add(Class{.cl_no = "15302111", .cl_name = "電子一甲", .cl_mark1 = "C"});
  add(Scou{.sc_no = "15301111", .sc_stno = "510001", .sc_clno = "01"});
  add(Perdata{.p_no = "510001", .p_name = "林美", .p_sex = sex_code::female});

  const Driver screen = open("reglst");
  EXPECT_EQ(screen.text("女生記號"), "*");
  screen.type("女生記號", "g").type("班級記號", "b").click("列印");
  const Workbook book = clerk.workbook();
  EXPECT_THAT(book.sheet_names(), ::testing::ElementsAre("機械一甲"));
  EXPECT_EQ(book.sheet(1).text(5, 3), "G林美");
  EXPECT_EQ(book.sheet(1).text(60, 8), "合計人數： 1 男： 0 女： 1");
}

using ListsSampleTest = SampleScreenTest;

TEST_F(ListsSampleTest, TheRegistrationListOfTheSampleSchoolHasRows) {
  const Driver screen = open("reglst");
  screen.click("A").type("班級記號", "A");
  screen.picture();
  screen.click("列印");
  EXPECT_FALSE(clerk.workbook().sheet().text(5, 1).blank());
}

}  // namespace
}  // namespace ostrel::testing
