/*
 * Runs four statistics screens against the sample data: fields are typed, a print button is
 * clicked and the workbook that comes out is read back. clerk.workbook() gives the last document
 * printed, so a run that prints two needs clerk.documents for the first. The registry list screen
 * also makes an upload file in two steps, a left click to generate the data and a right click to
 * turn it into text.
 */
#include "tests/support/form/screen_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

using OverviewsTest = SampleScreenTest;

TEST_F(OverviewsTest, TheFirstOverviewHasARowForEachDepartmentOfTheMarkedClasses) {
  const Driver screen = open("calstu1");
  screen.type("[性質]", "c").click("日校格式(95)");
  const Workbook day = clerk.workbook();
  EXPECT_THAT(day.sheet().text(10, 1).str(), ::testing::EndsWith("科"));
  EXPECT_GT(day.sheet().text(10, 21).number(), 0);
  EXPECT_EQ(day.sheet().text(5, 7), "C");
  screen.picture();
  screen.click("進學格式(95)");
  EXPECT_EQ(clerk.workbook().sheet().text(10, 7), "核定");
  EXPECT_TRUE(clerk.heard().empty());
}

TEST_F(OverviewsTest, TheSecondOverviewCountsByAgeAndListsTheStudentsOnRequest) {
  const Driver screen = open("calstu2");
  screen.click("流覽名細").click("日校格式(95)");
  ASSERT_EQ(clerk.documents.size(), 2);
  const Workbook sheet = read_workbook(clerk.documents.front());
  int students = 0;
  // Rows 18 to 23 are the six grade and sex rows, and the nine age columns stand three apart, from
  // 10 to 34.
  for (int row = 18; row <= 23; ++row)
    for (int column = 10; column <= 34; column += 3)
      students += sheet.sheet().text(row, column).number().to_int();
  EXPECT_GT(students, 0);
  EXPECT_EQ(clerk.workbook().sheet().text(1, 7), "age_lev");
  EXPECT_NE(clerk.workbook().sheet().text(2, 7), "");
  screen.picture();
  // The second click on 流覽名細 switches the detail off again, so the last document is the overview
  // itself.
  screen.click("普通科").click("流覽名細").click("進校格式(95)");
  EXPECT_EQ(clerk.workbook().sheet().text(5, 7), "B");
  screen.click("職業類科").click("進校格式(95)");
  EXPECT_EQ(clerk.workbook().sheet().text(1, 1), "班級學生概況表（二）（進修學校）");
  EXPECT_TRUE(clerk.heard().empty());
}

TEST_F(OverviewsTest, TheSpecialClassOverviewFillsTheBlockOfTheChosenKind) {
  const Driver screen = open("calstu2s");
  screen.click("音樂班").click("列印");
  const Workbook book = clerk.workbook();
  EXPECT_GT(book.sheet().text(8, 17).number(), 0);
  EXPECT_GT(book.sheet().text(14, 17).number(), 0);
  EXPECT_EQ(book.sheet().text(8, 32), "");
  screen.picture();
  EXPECT_TRUE(clerk.heard().empty());
}

TEST_F(OverviewsTest, TheRegistryListGivesEachMarkedClassASheet) {
  const Driver screen = open("perlst");
  screen.click("A").type("班級記號", "a").click("列印");
  const Workbook book = clerk.workbook();
  EXPECT_EQ(book.size(), static_cast<int>(classes_of(store, office.term).count()));
  EXPECT_NE(book.sheet(1).text(3, 5), "");
  screen.picture();

  // Nothing has been generated yet, so the right click only brings the message to left-click
  // first.
  screen.right_click("轉成電子檔");
  EXPECT_THAT(clerk.heard(), ElementsAre(::testing::StartsWith("要先按左鍵產生")));
  in_dialog([](const Driver& students) { students.picture(); });
  in_dialog();
  screen.type("班級記號", "").click("轉成電子檔");
  EXPECT_THAT(clerk.heard().back(), ::testing::StartsWith("共轉出學生數合計："));
  in_dialog();
  in_dialog();
  screen.right_click("轉成電子檔");
  EXPECT_THAT(clerk.heard().back(), ::testing::StartsWith("共轉出學生數合計："));
  EXPECT_TRUE(std::filesystem::exists(office.app_root / "data" / "upload" / "115bst.txt"));
}

}  // namespace
}  // namespace ostrel::testing
