/*
 * Drives the screen "calstuin" through its print formats and checks cells of the workbooks it
 * prints. Prints add up in the clerk's documents and clerk.workbook() reads the latest, so each
 * check has to follow its own click. A blank county ends in a message that names the field, with
 * nothing printed.
 */
#include "statistics/entry_methods.h"
#include "tests/support/form/screen_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

using EntryMethodScreenTest = SampleScreenTest;

// Adds up 24 rows from first_row over the columns first_column to last_column, both included; a
// cell without a number counts as 0.
int counted(const Sheet& sheet, int first_row, int first_column, int last_column) {
  int students = 0;
  for (int row = first_row; row < first_row + 24; ++row)
    for (int column = first_column; column <= last_column; ++column)
      students += sheet.number(row, column).value_or(Number()).to_int();
  return students;
}

TEST_F(EntryMethodScreenTest, EachFormatCountsTheMarkedGradeOneClassesOfTheSchoolsCounty) {
  const Driver screen = open("calstuin");
  screen.type("[本縣市]", "臺中市").keys("\t");
  EXPECT_EQ(office.settings.get(statistics::S_NCOUNTY), "臺中市");
  screen.click("職日格式");
  const Workbook vocational = clerk.workbook();
  EXPECT_THAT(vocational.sheet().text(6, 10).str(), ::testing::EndsWith("科)"));
  EXPECT_GT(counted(vocational.sheet(), 14, 11, 12), 0);
  screen.picture();

  // Handed over before the click that opens the dialog.
  in_dialog([](const Driver& classes) { classes.picture(); });
  screen.click("綜高格式");
  const Workbook school = clerk.workbook();
  EXPECT_GT(school.sheet().text(11, 3).number(), 0);
  EXPECT_GT(counted(school.sheet(), 13, 4, 5), 0);

  screen.click("進校格式");
  EXPECT_NE(clerk.workbook().sheet().text(11, 3), "");
  screen.click("普科格式");
  EXPECT_EQ(clerk.documents.size(), 4);
  EXPECT_TRUE(clerk.heard().empty());
}

TEST_F(EntryMethodScreenTest, ABlankCountyStopsThePrint) {
  const Driver screen = open("calstuin");
  screen.type("[本縣市]", "").click("普科格式");
  EXPECT_THAT(clerk.heard(), ElementsAre(::testing::HasSubstr("本縣市")));
  EXPECT_TRUE(clerk.documents.empty());
}

}  // namespace
}  // namespace ostrel::testing
