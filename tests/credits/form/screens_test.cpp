/*
 * Drives the credit screens one by one: standards, comparison, fees, placement, enrolment, make-up
 * scores, and the graduation judgement and audit. The tests click, type and read grids through a
 * Driver, while the clerk gives prepared answers and records the messages. Several screens read
 * the failed file, so those tests write it before they open one. The chosen file name is a setting
 * shared by the retake screens.
 */
#include <QHeaderView>
#include <QTest>

#include "credits/retake_classes.h"
#include "framework/corvel/directory.h"
#include "platform/files/dbf_rows.h"
#include "platform/files/paths.h"
#include "tests/credits/credits_test.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::credits {
namespace {

using testing::Driver;
using ::testing::EndsWith;
using ::testing::HasSubstr;

class CreditScreensTest : public WithClass<testing::ScreenTest> {
 protected:
  /// Rows of 3 credits: 國文 of both semesters and 數學 for 310001, 國文 for 310002.
  void write_failed_file(const std::filesystem::path& file) {
    // 310002 comes first on purpose, so that a list in order of student number shows that the
    // screen has sorted it.
    std::vector<Ntgsco> rows;
    for (const auto& [student, course, ul] : {std::tuple("310002", "國文", "1"),
                                              {"310001", "國文", "1"},
                                              {"310001", "國文", "2"},
                                              {"310001", "數學", "1"}})
      rows.push_back({.cl_no = home.cl_no,
                      .cr_no = "301A1",
                      .cr_na = course,
                      .d_wt = 3,
                      .st_no = student,
                      .grade = "1",
                      .ul = ul});
    ASSERT_EQ(write_dbf(rows, file), "");
  }
};

TEST_F(CreditScreensTest, StandardsAreTotalledExportedAndCarriedOver) {
  add(Corse{.cr_no = "301A1", .cr_name = "國文", .cr_wt1 = "03/02", .cr_kind = 1, .cr_mlslt = 1});
  // This standard belongs to the same class a term earlier, the second semester of year 114, and
  // is what the carry-over has to find.
  add(Grasco{.cr_no = "301B1",
             .cr_name = "製圖",
             .cr_wt3 = "  /04",
             .cr_mlslt = 2,
             .cr_kind = 4,
             .cl_no = "14301312"});
  const Driver screen = open("grasco");
  // No class is chosen yet, so neither button may add a standard; the one stored above stays the
  // only one.
  screen.click("add_listed").click("套用範本");
  EXPECT_EQ(store.from<Grasco>().count(), 1);

  screen.grid("classes").click(0);
  screen.click("add_listed");
  clerk.will_say_yes();
  // The dialog opens inside the click on carry_over, so its handler has to be in place before that
  // click.
  in_dialog([](const Driver& copy) { copy.click("轉入"); });
  screen.click("carry_over");
  EXPECT_THAT(clerk.heard(),
              ElementsAre(HasSubstr("114學年度第2學期"), "指定畢業學分資料轉入完畢，共更新     1筆資料"));
  screen.click("[修選]");
  EXPECT_THAT(screen.grid("template").column("代碼"), ElementsAre("301B1"));
  // The required credits are 3 + 2 = 5 from the course list, the elective 4 come from the carried
  // standard, and together they make 9.
  EXPECT_THAT((Texts{screen.text("required"), screen.text("elective"), screen.text("total")}),
              ElementsAre("5", "4", "9"));

  screen.click("匯出");
  EXPECT_THAT(rows_from(clerk.workbook().sheet("機械三1"), 3),
              ElementsAre("301A1|國文|3|2|0|0|0|0||一般必修", "301B1|製圖|0|0|0|0|0|4||實習選修"));
}

TEST_F(CreditScreensTest, MarkedStudentsAreComparedIntoTheFileThatWasTyped) {
  add_student(1, "王小明");
  add_student(2, "林美玲");
  add(Grasco{.cr_no = "301A1", .cr_wt1 = "03/", .cr_mlslt = 1, .cl_no = home.cl_no});
  const Driver screen = open("ntgsco");
  screen.grid("roster").click(1);
  screen.type("mark", "b")
      .click("作記")
      .type("學生記號", "b")
      .type("[輸出檔名]", "\\ostrel\\data\\mine")
      .click("轉出至EXCEL");
  clerk.will_say_yes();
  in_dialog([](const Driver& rows) { EXPECT_THAT(rows.grid().column("p_name"), ElementsAre("林美玲")); });
  screen.click("比對列印");
  EXPECT_TRUE(screen.shows("處理完畢!"));
  EXPECT_TRUE(std::filesystem::exists(office.app_root / "data/mine.dbf"));

  clerk.will_say_yes();
  screen.click("消記#2");
  EXPECT_THAT(screen.grid("roster").column("記"), ElementsAre("", ""));
}

TEST_F(CreditScreensTest, WithoutAReadableFileTheRetakeScreensDoNotOpenAndSayWhatMakesIt) {
  for (const char* name : {"reslt_1", "reslt"}) {
    EXPECT_THAT([&] { open(name); },
                testing::FailsSaying("NTGSCO.dbf。\n請先以「不及格學分成績表」的【比對列印】"));
    // A refused screen must not stay behind half open.
    EXPECT_THAT(desk.screens(), IsEmpty());
  }
  // The file now exists but cannot be read as a table, which calls for another message: make it
  // again, not make it first.
  testing::write_bytes(failed_file(), "not a table");
  EXPECT_THAT([&] { open("reslt_1"); },
              testing::FailsSaying("請以「不及格學分成績表」的【比對列印】重新產生"));
  EXPECT_EQ(store.from<Recour>().count(), 0);
}

TEST_F(CreditScreensTest, AnotherFileIsPickedAndKeptRelativeToTheInstallation) {
  write_failed_file(failed_file());
  const auto other = office.app_root / "other.dbf";
  write_failed_file(other);
  const Driver screen = open("reslt");
  clerk.will_choose(other);
  screen.click("開啟來源檔案").fill("學號", "310002");
  EXPECT_EQ(screen.grid().size(), 1);
  // The name is kept without extension and relative to the installation, so "other" stands for
  // other.dbf in its root.
  EXPECT_EQ(s_sour(office), "other");

  const Driver again = open("reslt_1");
  EXPECT_EQ(again.grid("failed").size(), 4);
  // This file was not written, and the screen closes, but the new name is kept. The extension is
  // dropped in capitals too.
  again.fill("[指定重補修檔案名稱]", "data/next.DBF");
  EXPECT_FALSE(again.is_open());
  EXPECT_EQ(s_sour(office), "data/next");
  // A path outside the installation stays absolute and loses only its extension.
  set_s_sour(office, "/elsewhere/NTG.DBF");
  EXPECT_EQ(s_sour(office), "/elsewhere/NTG");
}

TEST_F(CreditScreensTest, EachRowIsComparedAloneWithTheCreditLimit) {
  write_failed_file(failed_file());
  const Driver screen = open("reslt");
  // Three rows of 3 credits are chosen, hence the 9.
  screen.grid().click(0).click(2, {}, Qt::ShiftModifier);
  screen.click("重修");
  EXPECT_EQ(screen.text("已選修學分"), "9");
  // Two answers serve three rows: the yes pays the first, and after the no neither the second nor
  // the third is paid.
  clerk.will_answer({Answer::yes, Answer::no});
  screen.click("費用");
  EXPECT_THAT(screen.grid().column("費用"), ElementsAre("已繳", "", ""));
  screen.grid().click(0);
  screen.click("drop");
  // Dropping the retake empties the fee along with it, although it was already paid; the 3 credits
  // remain.
  EXPECT_THAT(screen.grid().rows()[0], EndsWith("|3||"));

  screen.fill("最高重修學分限制", "12");
  // Nine presses from 12 end at the top value of 20 and not beyond it.
  for (int press = 0; press < 9; ++press)
    QTest::keyClick(&screen.find<QSpinBox>("最高重修學分限制"), Qt::Key_Up);
  EXPECT_EQ(screen.text("最高重修學分限制"), "20");
  screen.fill("最高重修學分限制", "15");
  EXPECT_EQ(screen.text("最高重修學分限制"), "1");
}

TEST_F(CreditScreensTest, TheListsOfThePlacementScreenFilterAndDeleteTheVeryRow) {
  write_failed_file(failed_file());
  add(Recrtab{.r_no = "15001", .cr_name = "國文", .grade = "1", .ul = "1"});
  const Driver screen = open("reslt_1");
  const auto failed = screen.grid("failed");
  screen.grid("retake_classes").click(0);
  // A click on a retake class narrows the failed rows to its course, grade and semester; a right
  // click leaves the semester open, which brings back the second-semester row of 310001. 數學 stays
  // hidden in both cases.
  EXPECT_THAT(failed.column("學號"), ElementsAre("310001", "310002"));
  screen.grid("retake_classes").right_click(0);
  EXPECT_THAT(failed.column("期"), ElementsAre("1", "2", "1"));
  screen.click("學號").right_click("place");
  EXPECT_EQ(screen.grid("enrolled").size(), 2);
  // Nothing is selected now, so the click only brings the message and enrols nobody.
  screen.click("place");
  EXPECT_THAT(clerk.heard(), ElementsAre("您要選擇選課學生"));

  screen.grid("enrolled").click(1);
  clerk.will_say_yes();
  screen.click("delete_enrolments");
  // The row that was not selected has to survive, here the first semester of 310001.
  EXPECT_THAT(each_as(store.from<Recrslt>().all(), &Recrslt::ul), ElementsAre("1"));
  screen.grid("enrolled").right_click(0);
  EXPECT_EQ(clerk.heard().back(),
            "原班級：機械三1\n學號：310001  \n座號：   \n姓名：\n選課代碼名稱：15001(國文)"
            "\n送入學籍成績代碼名稱：301A1?301A1\n第1年段第1學期");
}

TEST_F(CreditScreensTest, ASpecialEnrolmentGoesUnderTheCodeInTheBox) {
  write_failed_file(failed_file());
  add_student(1, "王小明");
  add(Recrtab{.r_no = "15001"});
  const Recrslt passed_in =
      add(Recrslt{.r_no = "15001", .sc_stno = "310001", .cr_no = "301A1", .grade = "1", .ul = "1"});
  // The student is already enrolled in 15002 with a score. Entering that code again has to update
  // this row: it takes the course code and grade 4 but keeps the 70, and no third row appears.
  const Recrslt typed = add(Recrslt{.r_no = "15002", .sc_stno = "310001", .sco = 70});
  in_dialog([](const Driver& dialog) {
    dialog.type("選課代碼", "15002").type("年級", " ").click("選入").type("年級", "4").click("選入");
    EXPECT_FALSE(dialog.is_open());
  });
  open("reslt_1").click("enrol_specially");
  EXPECT_THAT(clerk.heard(), ElementsAre("年級不可以是空白", "共選入    1筆資料"));
  EXPECT_EQ(store.from<Recrslt>().count(), 2);
  // The enrolment under 15001 stays as it was, because the code typed in the box decides.
  EXPECT_EQ(fresh(passed_in).grade, "1");
  EXPECT_EQ(fmt::format("{} {} {}", fresh(typed).cr_no, fresh(typed).grade, fresh(typed).sco), "301A1 4 70");
}

TEST_F(CreditScreensTest, AClassIsOpenedByHandAndFilledFromARoster) {
  add_student(1, "王小明");
  add_student(2, "林美玲");
  add(Recrtab{.r_no = "15001", .cr_name = "數學", .grade = "1", .ul = "2", .d_wt = 3});
  // Neither code has a retake class, but both are in use by enrolments. The dialog therefore
  // proposes 15014, one above the highest, and not 15002.
  add(Recrslt{.r_no = "15012", .sc_stno = "310001"});
  add(Recrslt{.r_no = "15013", .sc_stno = "310009"});
  const Driver screen = open("reslt_2");
  in_dialog([](const Driver& dialog) {
    EXPECT_EQ(dialog.text("選課代碼"), "15014");
    dialog.click("新增").fill("課程名稱", "國文").fill("年級", "4");
    EXPECT_TRUE(dialog.focused("年級"));
    dialog.fill("年級", "2").type("選課代碼", "15001").click("新增").type("選課代碼", "15014").click("新增");
  });
  screen.click("enrol").click("開班課程");
  // The first message comes from pressing enrol without a class, the other three from the dialog:
  // no name, grade 4, and the code 15001 that is already taken.
  EXPECT_THAT(clerk.heard(), ElementsAre("您要先選擇選課程", "課程名稱不可以是空白", "請重新輸入1-3的數字",
                                         "此代碼已經有使用過，不得重覆!"));

  const auto classes = screen.grid("retake_classes");
  classes.click(1);
  screen.click("期").click("年").right_click("期");
  EXPECT_THAT(classes.rows(), ElementsAre("15014|2|國文|2|1|0"));
  screen.grid("roster").click(0);
  screen.type("學籍代碼", "301A1").click("enrol");
  // Both students are selected now, but the first is already enrolled, so the second message
  // counts one student again.
  screen.grid("roster").click(1, {}, Qt::ControlModifier);
  screen.click("enrol");
  EXPECT_THAT(clerk.heard(), ElementsAre("一共加入     1位學生", "一共加入     1位學生"));
  screen.grid("roster").click(0);
  // 15012 has no retake class behind it, so its other columns are empty and only the 2 credits of
  // 15014 are added up.
  EXPECT_THAT(screen.grid("enrolled").rows(), ElementsAre("15012||||", "15014|2|國文|2|1"));
  EXPECT_EQ(screen.text("目前已選重修學分"), "2");

  const Driver rosters = open("rescoxlst");
  rosters.grid().click(1).keys("b");
  rosters.type("科目記號", "b").click("點名條列印");
  EXPECT_EQ(clerk.workbook().sheet("1").text("A2"), "科目名稱：(15014)國文");
}

TEST_F(CreditScreensTest, EnrolmentAndScoresOpenWhileAnotherPCPlacesStudents) {
  testing::ScriptedClerk others;
  // The folder is declared before the two offices and the hold after them, so the hold is released
  // first and the folder goes last.
  const testing::TempFolder shared;
  Office here(shared.path(), clerk), there(shared.path(), others);
  const Hold placing = there.store.hold(Recour::table_name, Access::exclusive);
  // Placement needs the table that the other office holds exclusively; enrolment and scores must
  // open all the same.
  EXPECT_THROW(open_screen(here, "reslt_1"), Failure);
  open_screen(here, "reslt_2");
  open_screen(here, "resltsco");
  // The screens were opened on `here`, a local of this test, so they have to go before it does.
  desk.discard_screens();
}

TEST_F(CreditScreensTest, TheMakeupGridSortsNarrowsAndDeletes) {
  for (const auto& [seat, student, course] : {std::tuple("01", "2", "B"), {"02", "1", "B"}, {"02", "1", "A"}})
    add(Beditsco{
        .cr_no = course, .cr_name = course, .cl_no = home.cl_no, .sc_stno = student, .sc_clno = seat});
  const Driver screen = open("beditsco");
  const auto grid = screen.grid("scores");
  grid.keys("101\n70\n");
  // 101 brings a warning but is kept, as the sorted column below shows.
  EXPECT_THAT(clerk.heard(), ElementsAre("超過100分"));
  QHeaderView& headings = *screen.find<GridView>("scores").horizontalHeader();
  // Clicks inside the heading, 20 pixels from the left edge of column 3, to sort by it. The scores
  // move with their rows.
  QTest::mouseClick(headings.viewport(), Qt::LeftButton, {}, {headings.sectionPosition(3) + 20, 8});
  EXPECT_THAT(grid.column("成績"), ElementsAre("70", "101", "0"));

  grid.double_click(1, "科目");
  // A double click on a course narrows the grid to it, and the deletion then takes just the rows
  // still listed: the hidden row of A survives.
  EXPECT_THAT(grid.column("科目"), ElementsAre("B", "B"));
  clerk.will_say_yes();
  screen.right_click("delete");
  EXPECT_THAT(each_as(store.from<Beditsco>().all(), &Beditsco::cr_no), ElementsAre("A"));
}

TEST_F(CreditScreensTest, OnlyTheAuditListsLowerGrades) {
  add(Class{.cl_no = "15301111", .cl_numu = 1, .cl_mark1 = "A"});
  add(Class{.cl_no = "15301211"});
  const Class empty = add(Class{.cl_no = "15301321"});
  const Driver judgement = open("jug_gra");
  judgement.click("3");
  EXPECT_THAT(judgement.grid("classes").column("班級代碼"), ElementsAre("15301311"));
  EXPECT_FALSE(judgement.enabled("1"));
  // Pressing 3 in the judgement must not put a mark on this class, which has no cl_numu.
  EXPECT_EQ(fresh(empty).cl_mark1, "");

  const Driver audit = open("cal_wt");
  // The steps share one screen and build on each other: 2 adds 15301211 to what 3 listed, A leaves
  // one class, and 記號 brings it back after 消記 has emptied the list.
  const std::pair<const char*, Texts> steps[]{{"3", {"15301111", "15301311"}},
                                              {"2", {"15301111", "15301211", "15301311"}},
                                              {"A", {"15301311"}},
                                              {"消記", {}},
                                              {"記號", {"15301311"}}};
  for (const auto& [button, listed] : steps)
    EXPECT_EQ(audit.click(button).grid().column("班級代碼"), listed) << button;
}

}  // namespace
}  // namespace ostrel::credits
