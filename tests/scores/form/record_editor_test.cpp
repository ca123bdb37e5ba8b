/*
 * Drives the student record editor as a clerk would, by keys, clicks and grid cells, and then
 * reads the rows back from the store. Dialog steps and the clerk's answers are queued before the
 * action that needs them, so they must be queued in the order in which dialogs and questions come
 * up. fresh reads a given row again, while row_of finds one by its course code.
 */
#include "framework/corvel/forms.h"
#include "platform/files/dbf_rows.h"
#include "tests/scores/school_scores.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

using RecordEditorTest = WithScores<ScreenTest>;

TEST_F(RecordEditorTest, TheVeryRowUnderTheCursorIsChangedOrDeleted) {
  const Stusco first = record({.d_clano = "30101"}), twin = record({.d_clano = "30101"}),
               average = record({.d_clano = "A1"});
  const Driver editor = open("stusco");
  editor.grid().click(1, "上").keys("85\t60\n").click(1);
  editor.key(Qt::Key_F3).key(Qt::Key_Down).key(Qt::Key_F3);
  // The twins share a course code, so the id alone tells which was edited. 28560 is d_mslt 2, set
  // by F3, then the scores 85 and 60; F3 on the A1 row sets nothing.
  EXPECT_EQ(fresh(twin).d_mslt + fresh(twin).d_scou1 + fresh(twin).d_scoub1, "28560");
  EXPECT_THAT(editor.grid().column("科目(*選/+實)"), ElementsAre("  30101", " *30101", "  A1"));
  EXPECT_EQ(fresh(average).d_mslt, "");
  editor.grid().click(1);
  clerk.will_say_yes();
  editor.click("刪除");
  EXPECT_EQ(row_of("30101").id, first.id);
  EXPECT_EQ(codes_of().size(), 2);
}

TEST_F(RecordEditorTest, FiltersAndSearchMoveThroughTheRegistry) {
  add(Studata{.st_no = "310001", .st_year = "13", .st_yr1 = "13"});
  add(Corse{.cr_no = "30101", .cr_name = "國文", .cr_wt1 = "04/04"});
  in_dialog([](const Driver& editor) {
    EXPECT_EQ(editor.text("學號"), pupil);
    EXPECT_EQ(editor.click("3").choose("新增科目", "30101").grid().column("(1)113"), Texts{"04/04"});
    EXPECT_EQ(editor.click("全").text("學號"), pupil);
    editor.click("查詢").keys("310001\n");
  });
  // The editor returns the student last shown, here the one reached by the search and not the one
  // it was opened with.
  EXPECT_EQ(form::stusco(office, pupil).student, "310001");
}

TEST_F(RecordEditorTest, CohortToolsDoNothingWithoutACohort) {
  record({.d_no = "410001", .d_clano = "A4", .d_scou1 = " 80", .d_grasco = " 80"});
  const Driver editor = open("stusco");
  editor.click("合併").click("體軍").click("3").click("群育").click("實習").right_click("實習").click("逆向");
  editor.close();
  open("stusco1").click("3").click("畢業");
  EXPECT_THAT(clerk.heard(), ElementsAre());
}

TEST_F(RecordEditorTest, CleaningShowsEachPassBeforeItAsks) {
  const Stusco row = record({.d_clano = "A2", .d_scou1 = " -1", .d_scol1 = "  0"});
  for (const int rows : {1, 1, 0})
    in_dialog([rows](const Driver& shown) { EXPECT_EQ(shown.grid().size(), rows); });
  // Refusing the first pass keeps the -1, accepting the second clears the 0, and the third has no
  // rows left to show.
  clerk.will_answer({Answer::no, Answer::yes, Answer::yes});
  open("stusco").click("清除");
  EXPECT_EQ(fresh(row).d_scou1 + fresh(row).d_scol1, " -1");
}

TEST_F(RecordEditorTest, TheYearIsComputedOnlyWithSharesThatHaveAValue) {
  record({.d_clano = "30101", .d_wt1 = "02/02", .d_scou1 = " 70", .d_scol1 = " 80"});
  const Driver editor = open("stusco1");
  editor.grid().click(0, "年").keys("b65");
  in_dialog([&](const Driver& year) {
    // 1/0 has no value: as b1 it keeps the dialog open and no average is stored, so the code count
    // stays 1. As b2 it does not hold up the calculation.
    EXPECT_TRUE(year.fill("b1", "1/0").click("計算").is_open());
    EXPECT_EQ(codes_of().size(), 1);
    EXPECT_FALSE(year.fill("b1", "12").fill("b2", "1/0").click("計算").is_open());
  });
  editor.click("計算");
  // The typed b65 fixes the score of the year, so the average is 65 although the semesters have 70
  // and 80.
  EXPECT_EQ(row_of("A1").d_scot1, " 65");
  EXPECT_EQ(editor.text("一年級"), "升級");

  in_dialog([](const Driver& mark) { mark.click("留查").fill("[指定年段]", "2").click("確定"); });
  in_dialog([](const Driver& mark) { mark.click("取消").click("確定"); });
  editor.click("升留記號").click("升留記號");
  // The joined text shows that year 2 keeps its 留查 while the 升級 of the first year is gone.
  EXPECT_EQ(editor.text("一年級") + editor.text("二年級"), "留查");
}

TEST_F(RecordEditorTest, DialogsWorkOnTheStudentOnShow) {
  add(Corse{.cr_no = "30101", .cr_wt1 = "02/02"});
  const Driver editor = open("stusco");
  clerk.will_say_yes();
  in_dialog([](const Driver& load) { load.click("開始載入"); });
  editor.click("課程").grid().click(0, "重").keys("70");

  clerk.will_say_yes();
  in_dialog([](const Driver& compute) {
    EXPECT_FALSE(compute.enabled("[年級]"));
    EXPECT_FALSE(compute.click("重補修合併算法").click("重補修重計").is_open());
  });
  editor.click("計算");
  EXPECT_EQ(row_of("A1").d_scou1, " 70");

  clerk.will_say_yes();
  in_dialog([](const Driver& convert) {
    convert.grid().keys("30101\t30102\n");
    convert.key(Qt::Key_Down).click("代換");
  });
  editor.click("變更科目代碼");
  // The row holds the half of the first semester alone, hence "02/" and not "02/02"; its credits
  // move along to the new code.
  EXPECT_EQ(row_of("30102").d_wt1, "02/");
  EXPECT_EQ(store.from<Tconvert>().count(), 1);
}

TEST_F(RecordEditorTest, ARecordFromAnotherInstallationClosesTheEditor) {
  tell_losses(clerk, write_dbf(std::vector{Stusco{.d_no = "410001", .d_clano = "30101", .d_scou1 = " 61"}},
                               folder / "stusco.dbf"));
  tell_losses(clerk, write_dbf(std::vector<Corse>(), folder / "corse.dbf"));
  in_dialog([](const Driver& editor) { EXPECT_FALSE(editor.click("轉入").is_open()); });
  in_dialog([&](const Driver& load) {
    // The first start is refused for want of the former student number, which is the one message
    // heard.
    load.click("開始轉入").fill("[學號(原成績)]", "410001").click("指定不同檔案夾");
    load.fill("[檔案夾]", folder.path().string()).click("開始轉入");
  });
  EXPECT_TRUE(form::stusco(office, pupil).loaded);
  EXPECT_THAT(clerk.heard(), ElementsAre("請輸入原成績學號"));
  EXPECT_EQ(row_of("30101").d_scou1, " 61");
}

}  // namespace
}  // namespace ostrel::testing
