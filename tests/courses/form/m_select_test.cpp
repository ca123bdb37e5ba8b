/*
 * Drives the course offering screen and the dialogs it opens, then checks the grids, the stored
 * rows and what the scripted clerk heard. Dialog scripts and answers are queued before the click
 * that needs them and are used up in that order, so adding a step in the middle shifts the ones
 * behind it. Reading heard() also empties it, so a later list starts afresh. in_selection takes a
 * test one level deeper, into the dialog that lists the students of a course.
 */
#include "courses/offering.h"
#include "tests/support/failures.h"
#include "tests/support/form/screen_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class MSelectTest : public ScreenTest {
 protected:
  MSelectTest() {
    add(Class{.cl_no = "15301111", .cl_name = "機械一甲", .cl_mark1 = "A"});
    add(Class{.cl_no = "15301121", .cl_name = "機械一乙", .cl_mark1 = "A"});
    // 30101 and 30102 begin with the classes' department digits 301, 30201 does not, and ZZZ01 has
    // no such digits; the plan and the picker treat the three kinds differently.
    for (const char* code : {"30101", "30102", "30201", "ZZZ01"})
      add(Corse{.cr_no = code, .cr_name = "課", .cr_wt1 = "03/02", .cr_kind = 2, .cr_mlslt = 1});
    add(Sir{.sr_no = "T1", .sr_name = "歐陽小明"});
    // 515001 has neither a Perdata nor a Studata row, so the tidy tools remove it. 515003 has both
    // but is on no class roster, so it has to be added by hand.
    add(Scou{.sc_no = "15301111", .sc_stno = "515001", .sc_clno = "02"});
    add(Scou{.sc_no = "15301111", .sc_stno = "515002", .sc_clno = "01"});
    add(Perdata{.p_no = "515002", .p_name = "林美", .p_sex = 2});
    add(Perdata{.p_no = "515003", .p_name = "王明"});
    for (const char* student : {"515002", "515003"})
      add(Studata{.st_no = student, .st_dept = "302", .st_grade = "1", .st_class = "2"});
  }

  /// With the first class's two planned courses.
  Driver open_offering() { return open("m_select").click("課程"); }

  // Saying yes brings the class's two members into the first course, so a script starts with
  // takers 515001 and 515002. The script runs inside double_click, before this method returns.
  void in_selection(Script script) {
    const Driver screen = open_offering();
    clerk.will_say_yes();
    in_dialog(std::move(script));
    screen.grid("courses").double_click(0);
  }
};

TEST_F(MSelectTest, ACourseListIsBuiltStaffedCopiedAndPrinted) {
  const Driver screen = open_offering();
  const GridDriver courses = screen.grid("courses");
  in_dialog([](const Driver& picker) {
    EXPECT_THAT(picker.grid().column("代碼"), ElementsAre("30101", "30102", "ZZZ01"));
    picker.grid().click(2);
    picker.click("選好了!");
  });
  // A right-click on the same button opens the picker with all four courses, including 30201.
  in_dialog([](const Driver& picker) { EXPECT_EQ(picker.grid().size(), 4); });
  screen.click("add_course").right_click("add_course");

  in_dialog([](const Driver& credits) { credits.keys("5\n"); });
  courses.right_click(0);
  courses.keys("a");
  screen.choose("教師配課2", "T1");
  courses.click(1).click(2, "", Qt::ShiftModifier);
  // Two rows are selected, so 配課 asks twice: t1 is accepted in lower case for 30102, while the
  // unknown t9 leaves ZZZ01 without a teacher and causes the first message below.
  in_dialog([](const Driver& teacher) { teacher.fill("教師代碼", "t1"); });
  in_dialog([](const Driver& teacher) { teacher.fill("教師代碼", "t9"); });
  in_dialog([](const Driver& form) { form.click("B.實習").click("確定"); });
  screen.click("配課").click("表格").click("時數");
  EXPECT_THAT(courses.rows(), ElementsAre("A|01|30101|課|05||歐陽小明||專必",
                                          "|02|30102|課|03|歐陽小|||專必B", "||ZZZ01|課|03||||專必B"));
  // The typed 5 plus 3 for each of the other two courses.
  EXPECT_EQ(screen.text("hours"), "11");

  // Deleting takes the two rows still selected, so 30101 alone is left to copy. Pasting before
  // anything is copied, and pasting into the copied class itself, each give a message and no
  // courses.
  screen.click("刪除").click("貼上").click("複製").click("貼上").grid("classes").click(1);
  EXPECT_EQ(courses.size(), 0);
  // Printing comes before the second teacher is deleted, so the sheet still names T1 while the
  // grid shows a blank.
  screen.click("含任課教師").click("貼上").click("列印").click("刪除第二位任課教師");
  EXPECT_THAT(courses.column("教師2"), ElementsAre(""));
  EXPECT_EQ(courses::offering_workbook(office, {}).sheet().page.header,
            "&C&B&16高級職業學校115學年度第1學期班級開課課程表");
  EXPECT_EQ(row_text(clerk.workbook().sheet("班級開課課程表"), 3),
            "15301121|機械一乙|30101|課|||T1|歐陽小明|05");
  EXPECT_THAT(clerk.heard(), ElementsAre("輸入代碼有誤(T9)", HasSubstr("<複製>"),
                                         "您目前複製的班級是<15301111>機械一甲", HasSubstr("秀逗")));
}

TEST_F(MSelectTest, TheTimetableAReplacementAndARefreshReachTheList) {
  for (const char* course : {"30101", "30199"}) add(Timetable{.ta_no = "15301111", .ta_clno = course});
  const Driver screen = open("m_select").click("排課").click("A6").click("順號").click("全選");
  const GridDriver courses = screen.grid("courses");
  // Two timetable courses and five aggregate courses make seven.
  EXPECT_EQ(courses.column("序").back(), "07");

  // Without 關聯 the list stays on the first class, and so must the replacement.
  screen.click("關聯").grid("classes").click(1);
  in_dialog([](const Driver& picker) { picker.grid().double_click(1); });
  screen.click("換課");
  EXPECT_EQ(courses.size(), 0);
  EXPECT_EQ(selections_of(store, "15301111", "30102").count(), 2);

  // The dialog of 編輯課程定義 needs a script even though nothing is done in it; the yes is for the
  // refresh, after which the screen is closed.
  in_dialog();
  clerk.will_say_yes();
  screen.click("編輯課程定義").click("[班級開課表]");
  EXPECT_FALSE(screen.is_open());
  EXPECT_THAT(clerk.heard(), ElementsAre("下列課程沒有載入：\n查無課程代碼：30199",
                                         "成績輸入檔代換  2筆資料!", _, "已經處理完畢"));
}

TEST_F(MSelectTest, TypedSeatsGiveWayToTheRostersAgain) {
  in_selection([&](const Driver& screen) {
    // The roster has seat 01 for 515002, so the typed 7 is a difference that 維護2 can find.
    in_dialog([](const Driver& seat) { seat.keys("7\n"); });
    screen.grid("takers").right_click(1);
    EXPECT_THAT(screen.grid("takers").column("座號"), ElementsAre("02", "07"));
    clerk.will_answer({Answer::yes, Answer::yes});
    // 維護2 puts the roster's 01 back, 維護3 finds nothing to change, and 維護1 removes 515001. The two
    // answers are for the first two; the third asks nothing.
    screen.click("維護2").click("維護3").click("維護1");
    EXPECT_THAT(screen.grid("takers").column("座號"), ElementsAre("01"));
    EXPECT_THAT(clerk.heard(), ElementsAre(_, _, "共修正     1筆資料(sltcor)\n並修正     0筆資料(scorec)", _,
                                           HasSubstr("共修正     0筆"), "共刪除     1筆資料"));
  });
}

TEST_F(MSelectTest, TheTidyToolsIgnoreWhatTheListsShow) {
  const Driver screen = open_offering().click("全選");
  // The first right-click gets yes and no, and previews two rows; the second gets yes twice and
  // deletes them. Two students in two courses make four rows: minus those two, minus the one left
  // behind by the deleted course, one remains.
  clerk.will_answer({Answer::yes, Answer::no, Answer::yes, Answer::yes, Answer::yes, Answer::yes});
  in_dialog([](const Driver& preview) {
    EXPECT_THAT(preview.grid().column("sc_stno"), ElementsAre("515001", "515001"));
  });
  screen.right_click("刪除")
      .right_click("刪除")
      .click("[重整選課成績檔]")
      .click("刪除")
      .click("S")
      .click("[刪除多除選課]");
  EXPECT_THAT(clerk.heard(), ElementsAre(_, _, "預計要刪除     2筆資料", _, _, "共刪除     2筆資料", _,
                                         "重整完畢!", _, "共刪除   0筆班級，     1筆選課資料"));
  EXPECT_FALSE(screen.is_open());
  EXPECT_EQ(store.from<Sltcor>().count(), 1);
}

TEST_F(MSelectTest, StudentsAreAddedOnceWithdrawnAndReseated) {
  in_selection([&](const Driver& screen) {
    const GridDriver takers = screen.grid("takers");
    // 515001 has no Perdata row and is counted among the men.
    EXPECT_TRUE(screen.shows("男生：  1\n女生：  1\n合計：  2"));
    EXPECT_FALSE(screen.enabled("上學期的班級代碼"));
    // The second round offers the same student with seat 6; the row keeps seat 05, so a repeat
    // changes nothing.
    for (const char* seat : {"5", "6"}) {
      clerk.will_say_yes();
      in_dialog([&](const Driver& dialog) {
        dialog.fill("學號", "515003").type("座號", seat).key(Qt::Key_G, Qt::AltModifier);
      });
      screen.click("輸入指定學號和座號");
    }
    EXPECT_EQ(takers.rows().back(), "15302121|515003|05| 王明");

    clerk.will_answer({Answer::yes, Answer::yes});
    // Withdrawing 515001 and reseating gives 515002 seat 01 and 515003 seat 02. Of the two roster
    // students then chosen, 515002 is already in, and 515001 comes back with the next seat, 03,
    // instead of the roster's 02.
    takers.click(0);
    screen.click("退選")
        .click("reseat")
        .click("保留原座號")
        .grid("roster")
        .click(0)
        .click(1, "", Qt::ShiftModifier);
    screen.click("將選定的班級學生加入選課");
    EXPECT_EQ(clerk.heard().back(), "共加入  1位學生");
    EXPECT_THAT(takers.column("座號"), ElementsAre("03", "01", "02"));
  });
}

TEST_F(MSelectTest, TheAddDialogNeedsAConfirmedStudent) {
  in_selection([&](const Driver& screen) {
    // Drops the question from in_selection, so the list below holds what this dialog says.
    clerk.heard();
    clerk.will_say_no();
    in_dialog([](const Driver& dialog) {
      dialog.fill("座號", "1").fill("學號", "9").fill("學號", "515003").fill("座號", "1");
    });
    EXPECT_EQ(screen.click("輸入指定學號和座號").grid("takers").size(), 2);
    EXPECT_THAT(clerk.heard(),
                ElementsAre("請先指定學號", "輸入學號有誤，或者是尚未註冊", HasSubstr("王明")));
  });
}

TEST_F(MSelectTest, TheSecondSemesterStartsFromTheFirsts) {
  // The term has to change before in_selection opens the screen, whose first class is then
  // 15301112.
  office.term.semester = Semester::second;
  add(Class{.cl_no = "15301112", .cl_mark1 = "A"});
  add(Scotab{.ta_no = "15301111", .ta_clno = "30109"});
  add(Sltcor{
      .cl_no = "15301111", .cr_no = "30109", .sc_stno = "515009", .ocl_no = "15301121", .sc_clno = "07"});
  // 515009 took 30109 as a member of 15301121 and is now in 15301122, the same class one semester
  // later, so the selection can be carried over.
  add(Scou{.sc_no = "15301122", .sc_stno = "515009"});
  in_selection([&](const Driver& screen) {
    in_dialog([](const Driver& picker) { picker.click("選好了!"); });
    clerk.will_answer({Answer::yes, Answer::yes});
    screen.click("pick_earlier").click("load_earlier").click("強制送回");
    EXPECT_THAT(clerk.heard(),
                ElementsAre(_, HasSubstr("<15301111-30109>"), "共載入   1筆資料", _, "共送回     1筆資料"));
  });
  // The course has credits 03/02; the second semester sends back its own half and leaves the first
  // blank.
  EXPECT_EQ(store.from<Stusco>().first().value().d_wt1, "  /02");
}

TEST_F(MSelectTest, CreditCellsTakeWholeNumbersDownOrAlong) {
  const Driver offering = open_offering().click("全選");
  // Queued here but run by the click on [學分認證] at the end; 全選 has already enrolled both students.
  in_dialog([&](const Driver& screen) {
    const GridDriver takers = screen.grid("takers");
    takers.keys("2.5\n100\n3\t4\n");
    EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("整數"), HasSubstr("整數")));
    EXPECT_THAT(takers.column("上學分"), ElementsAre("3", "4"));
    screen.click("縱向移動");
    // Enter now goes along the row: 1 and 2 fill both credits of 515001, and 5 replaces the 4 of
    // 515002.
    takers.click(0, "上學分").keys("1\n2\n5\n");
    EXPECT_THAT(takers.rows(), ElementsAre("15301111|515001|02||1|2", "15301111|515002|01|*林美|5|0"));
    clerk.will_say_yes();
    screen.click("送回學籍成績");
    // The count is of credits, not students: 1, 2 and 5 are sent, the 0 is not.
    EXPECT_EQ(clerk.heard().back(), "共送回     3筆資料");
  });
  offering.click("[學分認證]");
}

using MSelectSampleTest = SampleScreenTest;

TEST_F(MSelectSampleTest, AnotherProgramIsRefusedTheSelectionTableButTheScreensDialogsAreNot) {
  ScriptedClerk other_clerk;
  // A second Office on the same folder plays the other program. It is refused even shared access
  // while the screen is open, although the screen's own dialogs could use the table.
  Office other(office.app_root, other_clerk);
  const auto take_table = [&] { return other.store.hold("sltcor", Access::shared); };
  const Driver screen = open("m_select");
  in_dialog([](const Driver& selection) { EXPECT_GT(selection.grid("takers").size(), 0); });
  screen.grid("courses").double_click(0);
  in_dialog();
  screen.click("[學分認證]").click("列印");
  EXPECT_THAT(take_table, FailsSaying("sltcor"));
  screen.close();
  EXPECT_NO_THROW(take_table());
}

}  // namespace
}  // namespace ostrel::testing
