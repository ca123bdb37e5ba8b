/*
 * Drives the class list, the dialog that adds a class and the cadre screen, and checks the stored
 * rows, the printed workbooks and the clerk's messages after each step. The fixture stores two
 * teachers and three classes before a screen opens. What a dialog is to do is queued with
 * in_dialog before the call or click that opens it, and the queued steps are used up in order.
 */
#include "framework/corvel/forms.h"
#include "tests/support/form/screen_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

class ClassesTest : public ScreenTest {
 protected:
  // Both teachers have the same name and T2 is stored first, so the T1 expected below shows that
  // the lower code wins when a name is looked up.
  ClassesTest() {
    for (const char* code : {"T2", "T1"}) add(Sir{.sr_no = code, .sr_name = "張三"});
  }

  Class last_year = add(Class{.cl_no = "14301111", .cl_name = "機   一1"});
  Class first =
      add(Class{.cl_no = "15301111", .cl_name = "機  一甲", .cl_sir = "張三", .cl_numu = 1, .t_page = 7});
  Class second = add(Class{.cl_no = "15301211", .cl_name = "機械二甲"});
};

TEST_F(ClassesTest, TheGridMarksTidiesAndPrints) {
  // A class without a code: the grid shows three rows later, not four.
  add(Class{});
  const Driver screen = open("classbase");
  const GridDriver grid = screen.grid();
  EXPECT_EQ(grid.size(), 0);
  EXPECT_EQ(screen.click("1").grid().size(), 1);
  EXPECT_EQ(fresh(last_year).cl_mark1, "1");
  EXPECT_EQ(screen.click("消記").grid().size(), 3);

  // The second click on 導師 finds nothing left to correct, hence the message with 0. 整理 turns each
  // pair of blanks in a name into one wide blank: three blanks become a wide one and a single one.
  screen.click("整理").click("導師").click("導師").click("列印");
  EXPECT_EQ(fresh(last_year).cl_name + fresh(last_year).cl_mark1, "機　 一1");
  EXPECT_EQ(fresh(first).cl_sirno, "T1");
  EXPECT_THAT(clerk.heard(), ElementsAre("共修正   1筆資料!", "共修正   0筆資料!"));
  EXPECT_EQ(row_text(clerk.workbook().sheet(), 2), "15301111|機　一甲|7");

  // Choosing a code in the grid also fills in the teacher's name.
  grid.choose(1, "碼", "T2");
  EXPECT_EQ(fresh(second).cl_sirno + fresh(second).cl_sir, "T2張三");
  clerk.will_say_yes();
  // The class with a cl_numu of 1 is the one left in the list.
  EXPECT_THAT(screen.click("刪除班級").grid().column("班級代號"), ElementsAre("15301111"));
}

TEST_F(ClassesTest, ANewClassNeedsACodeAndANameAndTakesTheSavedSemester) {
  office.settings.set(setting::s_ul, 2);
  // Three dialogs for the three calls below: nothing typed, a code without a name, and a complete
  // class. The first two end in a message and store no row.
  in_dialog();
  in_dialog([](const Driver& dialog) { dialog.fill("班級編碼", "1530131"); });
  in_dialog([](const Driver& dialog) {
    dialog.fill("班級名稱", "機械三甲")
        .choose("teachers", "T1")
        .type("班級編碼", "1530131")
        .click("回到上一個畫面");
  });
  for (int times = 0; times < 3; ++times) form::appclass(office);
  EXPECT_THAT(clerk.heard(), ElementsAre("無效作業：班級代碼空白", "無效作業：班級名稱空白"));
  const auto added = store.where(&Class::cl_mark2, "A").all();
  ASSERT_EQ(added.size(), 1);
  // The seven characters typed, 1530131, are followed by the saved semester 2, giving 15301312.
  EXPECT_EQ(added[0].cl_no + added[0].cl_sirno + added[0].cl_sir + added[0].cl_mark1, "15301312T1張三A");
}

TEST_F(ClassesTest, CadresAreAssignedToTheSelectedMembersAndListed) {
  add(Stutaskw{.tk_no = "1", .tk_name = "領班"});
  add(Perdata{.p_no = "515002", .p_name = "林美", .p_sex = 2});
  add(Scou{.sc_no = "15301111", .sc_stno = "515002", .sc_clno = "01"});
  // This student has left and has no Perdata row, but still counts among the 3 and is printed with
  // question marks for the name.
  add(Scou{.sc_no = "15301111", .sc_stno = "515001", .sc_clno = "02", .sc_quit = "Y"});
  add(Scou{.sc_no = "15301111", .sc_stno = "515003", .sc_clno = "03", .sc_taskw = "9"});
  const Driver screen = open("stutaskw");
  EXPECT_THAT(screen.click("A").click("人數").grid("classes").column("(上)"), ElementsAre("3"));

  // The roster runs by student number, not by seat, so the first two rows are 515001 and 515002.
  // The third is outside the selection and keeps its 9.
  screen.grid("roster").click(0).click(1, "", Qt::ShiftModifier);
  screen.choose("指派選定學生幹部職務", "1").click("列印");
  EXPECT_THAT(screen.grid("roster").column("幹部"), ElementsAre("1", "1", "9"));
  const Workbook book = clerk.workbook();
  EXPECT_EQ(book.sheet().text("A1"), "一佰十五學年度第一學期-實習幹部名冊");
  // The backslash between the question marks keeps them from forming a trigraph with the hyphen.
  EXPECT_EQ(row_text(book.sheet(), 3), "15301111|機  一甲|515001|02|?\?--??|領班|退學");
  EXPECT_EQ(row_text(book.sheet(), 4), "15301111|機  一甲|515002|01|林美|領班");
  EXPECT_EQ(row_text(book.sheet(), 6), "合計人數：   3");

  screen.grid("roster").click(0);
  screen.click("C").choose("空白表示所有幹部", "1").click("列印");
  // One member is left under the chosen title, so the total moves up from row 6 to row 4.
  EXPECT_EQ(row_text(clerk.workbook().sheet(), 4), "合計人數：   1");

  // The title added in the dialog must be on offer in the screen's own list once the dialog has
  // closed.
  in_dialog([](const Driver& titles) { titles.click("新增").keys("2\t工具\n").click("流覽").click("離開"); });
  screen.click("按我可以編輯幹部代碼名稱").choose("空白表示所有幹部", "2 工具");
}

}  // namespace
}  // namespace ostrel::testing
