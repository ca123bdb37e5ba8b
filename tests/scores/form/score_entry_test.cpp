/*
 * Runs the score entry hub, kbscoin, and the dialogs it opens: typing a class, copying an exam,
 * importing portal scores, and last the whole road from entry to the student record on a sample
 * school. What to do in a dialog is queued with in_dialog before the click that opens it.
 * Afterwards the tests look at the stored scores, at ta_signal for the hand-in, or at what the
 * clerk was told.
 */
#include "framework/corvel/forms.h"
#include "platform/files/dbf_rows.h"
#include "scores/portal_scores.h"
#include "tests/scores/school_scores.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using namespace scores;
using ::testing::ElementsAre;

class ScoreEntryTest : public WithScores<ScreenTest> {
 protected:
  // Offered before the test body runs, so that it is row 0 of the course grid.
  const Scotab course = offer("30101");
};

TEST_F(ScoreEntryTest, AClassIsTypedWithDigitsAndEnterAlone) {
  take("30101", 1, {"0", "0", "0", "0", "0"});
  const Driver hub = open("kbscoin");
  in_dialog([](const Driver& entry) {
    EXPECT_EQ(entry.caption(), "??30101成績輸入(115-1-1)");
    entry.keys("85\n-1\n100\n");
    // Input methods must stay off so that digits reach the field directly; this is checked again
    // after the message about 101.
    EXPECT_FALSE(QApplication::focusWidget()->testAttribute(Qt::WA_InputMethodEnabled));
    entry.keys("101\n7");
    EXPECT_FALSE(QApplication::focusWidget()->testAttribute(Qt::WA_InputMethodEnabled));
    entry.click("列印");
  });
  hub.grid("courses").double_click(0);
  // 101 is stored despite the message, and so is the 7 that was typed without a closing Enter.
  EXPECT_EQ(scores_of("30101", 1), "85 -1 100 101 7");
  EXPECT_THAT(clerk.heard(), ElementsAre("超過100分"));
  EXPECT_EQ(clerk.workbook().sheet().text("A8") + clerk.workbook().sheet().text("D8"), "機械一17");
  // Printing from the entry dialog hands the course in; a right click on the course takes that
  // back.
  EXPECT_EQ(fresh(course).ta_signal, "1");
  hub.grid("courses").right_click(0);
  EXPECT_EQ(fresh(course).ta_signal, "");
}

TEST_F(ScoreEntryTest, ACourseWithoutStudentsOrThePasswordIsNotHandedIn) {
  const Driver hub = open("kbscoin");
  in_dialog([](const Driver& entry) { EXPECT_TRUE(entry.click("成績統計").shows("及格：0(0.00%)")); });
  hub.grid("courses").double_click(0);
  EXPECT_THAT(clerk.heard(), ElementsAre("目前並無學生選修，請洽學籍管理人員"));

  take("30101", 1, {"0"});
  office.settings.set(setting::s_chkpwd, 1);
  store.from<Scotab>().set(&Scotab::ta_sr_no, "T0001");
  hub.click("複製");
  in_dialog([](const Driver& password) { EXPECT_EQ(password.caption(), "使用權檢查視窗"); });
  hub.grid("courses").double_click(0);
  EXPECT_EQ(fresh(course).ta_signal, "");
}

TEST_F(ScoreEntryTest, AnUnlinkedCourseListOpensItsOwnClass) {
  add(Class{.cl_no = "15301121", .cl_mark1 = "A"});
  take("30101", 1, {"0"});
  const Driver hub = open("kbscoin");
  // Unlinked, the course list stays on the first class, so row 0 is still 30101; linked again it
  // follows 15301121, which has no courses.
  hub.click("關聯").grid("classes").click(1);
  in_dialog([](const Driver& entry) { entry.click("學號順序").fill("filler", "66").click("填滿數值"); });
  hub.grid("courses").double_click(0);
  EXPECT_EQ(scores_of("30101", 1), "66");
  EXPECT_EQ(hub.click("關聯").grid("courses").size(), 0);
}

TEST_F(ScoreEntryTest, TheExamCopyNeedsBothExams) {
  take("30101", 1, {"70"});
  const Driver hub = open("kbscoin");
  hub.click("變更考次").fill("from_exam", "1").click("copy_exam");
  EXPECT_EQ(clerk.heard().size(), 1);
  EXPECT_TRUE(hub.fill("to_exam", "6").focused("to_exam"));
  clerk.will_say_yes();
  hub.fill("to_exam", "5").click("copy_exam");
  EXPECT_EQ(clerk.heard().back(), "共變更     1筆資料，別忘了換【重計】確認!");
  clerk.will_say_no();
  hub.click("繳卷");
  EXPECT_EQ(clerk.heard().back(), "找不到段考日期有考試而未繳卷的課程。");
  EXPECT_THAT(clerk.documents, ::testing::IsEmpty());
}

TEST_F(ScoreEntryTest, ThePortalImportWorksOnlyOnAnOpenFileAndItsExams) {
  take("30101", 1, {"50"});
  const std::vector<PortalScore> rows{{.cl_no = home_class, .cr_no = "30101", .sc_stno = pupil, .d1 = " 77"}};
  tell_losses(clerk, write_dbf(rows, folder / "scorec.dbf"));
  in_dialog([&](const Driver& portal) {
    EXPECT_FALSE(portal.click("open_file").enabled("下載"));
    clerk.will_choose(folder / "scorec.dbf");
    // Exam 3 is refused by both buttons; with open_file, pressed before a file was chosen, that
    // makes three messages.
    portal.click("choose").fill("[考次]", "3").click("下載").click("清除(C)");
    EXPECT_EQ(clerk.heard().size(), 3);
    clerk.will_say_yes();
    EXPECT_FALSE(portal.fill("[考次]", "1").click("下載").is_open());
  });
  open("kbscoin").click("WEB");
  EXPECT_EQ(clerk.heard().back(), "轉入完畢，共轉入更新<1>筆資料");
  EXPECT_EQ(scores_of("30101", 1), "77");
}

TEST_F(SampleScreenTest, TheRoadOfAScoreRunsOnAWholeSchool) {
  const Driver hub = open("kbscoin");
  hub.click("A");
  in_dialog([](const Driver& entry) { entry.click("成績統計").click("列印"); });
  hub.grid("courses").double_click(0);
  in_dialog([](const Driver& transfer) { EXPECT_TRUE(transfer.click("計算").shows("計算完畢!")); });
  hub.click("計算").picture();
  EXPECT_TRUE(open("scorein").click("start").shows("檔案轉入完畢"));

  office.settings.set(setting::s_dir, 4);
  const Driver editor = open("stusco");
  editor.click("3").picture();
  in_dialog([](const Driver& hours) { hours.click("計算"); });
  in_dialog([](const Driver& year) { year.click("計算"); });
  // Brings up the two dialogs queued above, one after the other.
  editor.click("切換");
  EXPECT_THAT(clerk.heard(), ElementsAre());
}

}  // namespace
}  // namespace ostrel::testing
