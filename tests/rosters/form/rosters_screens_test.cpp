/*
 * Drives six roster screens by button caption and checks what they list, print and leave in the
 * upload folder. The fixture seeds one department, five classes and two students; a test opens a
 * screen by name, presses buttons, then reads the grid, the messages the clerk heard and the
 * latest workbook. Answers to dialogs are queued before the press that raises them. Screens that
 * list classes choose them by semester, grade or mark, while the office's own term must stay as it
 * was. A second suite runs the same screens on a sample school and asks for rows, not exact
 * values.
 */
#include "rosters/roster_efile.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

class RostersScreensTest : public ScreenTest {
 protected:
  RostersScreensTest() {
    add(Deptno{.dp_no = "301", .dp_name = "機械"});
    // The sixth digit of a class code is its grade and the last its semester, so 15301312 is a
    // third-grade class of the second semester. The codes give the filters something to leave out:
    // one first-semester class, and second-semester classes of all three grades.
    for (const char* code : {"15301111", "15301112", "15301312", "15301212", "15301322"})
      add(Class{.cl_no = code, .cl_name = "機械"});
    // Two classes have a member and the other three stay empty, so a number on a printed sheet
    // tells which class it came from.
    add(Scou{.sc_no = "15301111", .sc_stno = "510001", .sc_clno = "01"});
    add(Scou{.sc_no = "15301312", .sc_stno = "310001", .sc_clno = "01"});
    for (const char* number : {"510001", "310001"}) {
      add(Perdata{.p_no = number, .p_name = "王小明", .p_sex = 1});
      add(Studata{.st_no = number, .st_dept = "301"});
    }
  }
};

TEST_F(RostersScreensTest, TheNewStudentScreenWorksOnTheFirstSemesterAndKeepsTheOfficesTerm) {
  // The office stands in the second semester here, yet the screen has to list 15301111, which ends
  // in 1. The last check sees that the office's term was not switched along the way.
  office.term.semester = Semester::second;
  const Driver screen = open("newstu");
  screen.click("1");
  EXPECT_THAT(screen.grid("classes").column("班級代碼"), ElementsAre("15301111"));
  screen.picture();
  screen.right_click("轉成電子檔");
  EXPECT_THAT(clerk.heard(), ElementsAre(::testing::StartsWith("要先按左鍵產生")));
  screen.click("日校格式");
  EXPECT_EQ(clerk.workbook().sheet().text(4, 1), "510001");

  // Building the roster and its cover raises two dialogs, so two answers must be waiting before
  // the press. The text copy needs another two.
  in_dialog([](const Driver& roster) { roster.picture(); });
  in_dialog();
  screen.click("轉成電子檔");
  EXPECT_TRUE(std::filesystem::exists(rosters::upload_folder(office) / "115bnewst.dbf"));
  in_dialog();
  in_dialog();
  screen.right_click("轉成電子檔");
  EXPECT_THAT(clerk.heard().back(), ::testing::StartsWith("新生名冊文字檔在"));
  EXPECT_EQ(office.term.semester, Semester::second);
}

TEST_F(RostersScreensTest, TheReceiptScreenListsSecondSemesterClassesAndMarksOnlyTheThirdGrade) {
  const Driver screen = open("gradoc2");
  EXPECT_FALSE(screen.enabled("1") || screen.enabled("2") || screen.enabled("A") ||
               screen.enabled("包含成績"));
  screen.click("3");
  EXPECT_THAT(screen.grid("classes").column("班級代碼"), ElementsAre("15301312", "15301322"));
  screen.picture();
  screen.click("列印");
  EXPECT_EQ(clerk.workbook().sheet().text(6, 1), "310001");
  screen.click("消記");
  // Clearing the marks empties this list, whereas the graduate screen goes back to the whole term.
  EXPECT_EQ(screen.grid("classes").size(), 0);
}

TEST_F(RostersScreensTest, TheGraduateScreenOpensOnMarkedThirdGradesAndShowsTheMarkedAfterAnUpload) {
  // The second-grade 15301212 is marked too: the opening list leaves it out by grade, and 記號
  // brings it in by mark.
  for (const char* code : {"15301312", "15301212", "15301322"})
    store.where(&Class::cl_no, code).set(&Class::cl_mark1, Text("B"));
  const Driver screen = open("grastu");
  EXPECT_THAT(screen.grid("classes").column("班級代碼"), ElementsAre("15301312", "15301322"));
  EXPECT_FALSE(screen.enabled("1") || screen.enabled("2"));
  screen.click("記號").click("記號");
  EXPECT_THAT(screen.grid("classes").column("班級代碼"), ElementsAre("15301212", "15301312", "15301322"));
  screen.click("記號");
  screen.picture();
  in_dialog();
  in_dialog();
  screen.click("轉成電子檔");
  EXPECT_THAT(screen.grid("classes").column("班級代碼"), ElementsAre("15301212", "15301312", "15301322"));
  EXPECT_TRUE(std::filesystem::exists(rosters::upload_folder(office) / "115bgradu.dbf"));
  screen.click("消記");
  // Four of the five codes end in 2; 15301111 ends in 1 and stays out.
  EXPECT_EQ(screen.grid("classes").size(), 4) << "every class of the term, unmarked";
  EXPECT_EQ(office.term.semester, Semester::first);
}

TEST_F(RostersScreensTest, TheCompleterScreenMarksOnlyTheFirstGradeOfTheSecondSemester) {
  store.where(&Class::cl_no, "15301312").set(&Class::cl_mark1, Text("B"));
  // This mark sits on a first-semester class. It must not bring the class into the list, and 消記
  // must not wipe it.
  store.where(&Class::cl_no, "15301111").set(&Class::cl_mark1, Text("Z"));
  const Driver screen = open("grastu_1");
  EXPECT_TRUE(screen.checked("包含成績"));
  EXPECT_FALSE(screen.enabled("包含成績") || screen.enabled("2") || screen.enabled("3") ||
               screen.enabled("A"));
  screen.click("1");
  // 15301312 keeps its earlier mark, so pressing 1 adds the first grade to the marked classes and
  // does not replace them.
  EXPECT_THAT(screen.grid("classes").column("班級代碼"), ElementsAre("15301112", "15301312"));
  screen.picture();
  screen.click("列印");
  EXPECT_EQ(clerk.workbook().sheet(1).text(5, 1), "310001");
  screen.click("消記");
  EXPECT_EQ(screen.grid("classes").size(), 0);
  EXPECT_EQ(store.where(&Class::cl_no, "15301111").first().value().cl_mark1, "Z") << "another term's class";
  EXPECT_EQ(office.term.semester, Semester::first);
}

TEST_F(RostersScreensTest, TheTransferredInScreenPrintsTheEntriesOfTheBatch) {
  // The batch is matched through c_eyear, the last two digits of the year followed by the batch:
  // year 115 and batch 1 give 151.
  add(Stue{.c_non = "510001",
           .c_namen = "王小明",
           .c_deptn = "301",
           .c_graden = "1",
           .c_eno = "121",
           .c_eyear = "151"});
  const Driver screen = open("tranin");
  screen.click("匯出");
  // With no batch typed, nothing stands between 年度 and 次 and no entry matches.
  EXPECT_THAT(clerk.heard(), ElementsAre("115年度次,並無任何資料 !"));
  screen.type("[期次]", "1").click("匯出");
  EXPECT_EQ(clerk.workbook().sheet(1).text(5, 1), "510001");
  screen.picture();
}

TEST_F(RostersScreensTest, TheChangeScreenAsksForABatchBeforeTheUploadFiles) {
  add(Stue{.c_no = "310001",
           .c_non = "310001",
           .c_deptn = "301",
           .c_graden = "3",
           .c_classn = "1",
           .c_eno = "302",
           .c_eyear = "152"});
  const Driver screen = open("stueprn");
  screen.click("轉成電子檔").right_click("轉成電子檔");
  EXPECT_THAT(clerk.heard(),
              ElementsAre("期次不可為空白，請填入正確數字!", "期次不可為空白，請填入正確數字!"));
  screen.type("[期次]", "2").click("日校格式");
  EXPECT_EQ(clerk.workbook().sheet(1).text(5, 1), "310001");
  screen.right_click("轉成電子檔");
  // Reading heard() above emptied it, so this list holds the new message alone.
  EXPECT_THAT(clerk.heard(), ElementsAre(::testing::StartsWith("要先按左鍵產生")));
  in_dialog();
  in_dialog();
  screen.click("轉成電子檔");
  // The batch goes into the file name between the year and the letters: 115, 2, bchang.
  EXPECT_TRUE(std::filesystem::exists(rosters::upload_folder(office) / "1152bchang.dbf"));
  screen.picture();
}

}  // namespace
}  // namespace ostrel::testing

namespace ostrel::testing {
namespace {

using RostersSampleTest = SampleScreenTest;

TEST_F(RostersSampleTest, EveryRosterOfTheSampleSchoolHasRows) {
  open("newstu").click("日校格式");
  EXPECT_FALSE(clerk.workbook().sheet().text(4, 1).blank());
  office.term = {114, Semester::second};
  open("stueprn").type("[期次]", "1").click("日校格式").click("進修學校格式");
  EXPECT_GT(clerk.workbook().sheet().last_row(), 6);
  open("tranin").type("[期次]", "1").click("匯出");
  EXPECT_GT(clerk.workbook().sheet().last_row(), 6);
  const std::pair<const char*, const char*> sheets[]{
      {"gradoc2", "列印"}, {"grastu", "日校格式"}, {"grastu", "進修學校格式"}, {"grastu_1", "列印"}};
  for (const auto& [name, button] : sheets) {
    const Driver screen = open(name);
    EXPECT_GT(screen.grid("classes").size(), 0) << name;
    screen.picture();
    screen.click(button).close();
    EXPECT_GT(clerk.workbook().sheet().last_row(), 6) << name;
    // The sample school's departments are named "機械科" and the like.
    for (const std::string& sheet : clerk.workbook().sheet_names())
      EXPECT_FALSE(sheet.ends_with("科科")) << sheet;
  }
  // The day format's other templates: with scores, with credits, and with both.
  const Driver graduates = open("grastu");
  // Each press toggles one box, so the three turns print with scores, then with scores and
  // credits, then with credits alone.
  for (const char* box : {"包含成績", "包含學分數", "包含成績"}) {
    graduates.click(box).click("日校格式");
    EXPECT_GT(clerk.workbook().sheet().last_row(), 6) << box;
  }
}

}  // namespace
}  // namespace ostrel::testing
