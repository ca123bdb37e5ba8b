/*
 * Edits the course template of each class through the screen's buttons and compares the stored
 * Grasco rows. Courses come from three sources: the list shown for the chosen class, the
 * department's courses for every class at once, and a student's score record. The scripted clerk's
 * answers are queued before the clicks that ask for them, and its messages are compared in the
 * order they were heard.
 */
#include "framework/panels/course_template_editor.h"

#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

class StandardsScreen : public Screen {
 public:
  explicit StandardsScreen(Office& office) : Screen(office, "範本") { lay_out(editor_); }

 private:
  CourseTemplateEditor<Grasco> editor_{
      office_, "[範本]", {Button{"只看選修", [this] { editor_.show_type(2); }}}};
};

const Offer<StandardsScreen> standards{"template_editor"};

class CourseTemplateEditorTest : public ScreenTest {
 protected:
  CourseTemplateEditorTest() {
    // The classes carry a mark already, so the class list has rows to click as soon as the screen
    // opens.
    for (const char* code : {"15301111", "15305111"}) add(Class{.cl_no = code, .cl_mark1 = "A"});
    add(Corse{.cr_no = "30101", .cr_name = "製圖", .cr_wt1 = "02/02", .cr_kind = 2, .cr_mlslt = 1});
    // This course has no cr_wt1, so its line from stored() ends in a blank after the name.
    add(Corse{.cr_no = "30501", .cr_name = "電學", .cr_wt2 = "03/", .cr_kind = 2, .cr_mlslt = 2});
    add(Corse{.cr_no = "ZZZ01", .cr_name = "國文", .cr_wt1 = "04/04", .cr_kind = 1, .cr_mlslt = 1});
  }

  Texts stored() {
    Texts rows;
    for (const Grasco& row : store.from<Grasco>().order_by(Grasco::by_course()).all())
      rows.push_back(fmt::format("{} {} {} {}", row.cl_no, row.cr_no, row.cr_name, row.cr_wt1));
    return rows;
  }
};

TEST_F(CourseTemplateEditorTest, ButtonsWaitForAClassAndNeverAddACourseTwice) {
  add(Grasco{.cr_no = "30101", .cr_name = "舊名", .cl_no = "15301111"});
  const Driver screen = open("template_editor");
  // No class has been clicked yet, so none of the three buttons may touch the row that is there.
  screen.click("add_listed").click("remove_listed").click("套用範本");
  EXPECT_THAT(stored(), ElementsAre("15301111 30101 舊名 "));

  screen.grid("classes").click(0);
  screen.click("顯示全部").click("add_listed");
  // The class already has 30101: adding it again refreshes the old name and the empty weight in
  // place and makes no second row.
  EXPECT_THAT(stored(), ElementsAre("15301111 30101 製圖 02/02"));
  screen.grid("template").right_click(0);
  EXPECT_THAT(clerk.heard(), ElementsAre(::testing::EndsWith("第三學年(上/下)：     \n課程種類：專業必修")));

  // Neither stored course is among those that show_type(2) lists, so remove_listed leaves both.
  screen.click("顯示全部").click("add_listed").click("只看選修").click("remove_listed");
  EXPECT_THAT(stored(), ElementsAre("15301111 30101 製圖 02/02", "15301111 ZZZ01 國文 04/04"));

  screen.grid("classes").click(1);
  screen.grid("courses").click(2);
  screen.click("add_selected");
  EXPECT_THAT(screen.grid("template").column("代碼"), ElementsAre("ZZZ01"));
  EXPECT_EQ(screen.click("remove_selected").grid("template").size(), 0);
}

TEST_F(CourseTemplateEditorTest, EveryClassGetsItsOwnDepartmentsCourses) {
  const Driver screen = open("template_editor");
  // One answer for each question in turn: yes to add_to_all, no to the first clear_all, which
  // therefore keeps the rows, and yes to the second.
  clerk.will_answer({Answer::yes, Answer::no, Answer::yes});
  screen.click("add_to_all").click("clear_all");
  EXPECT_THAT(stored(), ElementsAre("15301111 30101 製圖 02/02", "15305111 30501 電學 "));
  screen.click("clear_all");
  EXPECT_THAT(stored(), ElementsAre());
}

TEST_F(CourseTemplateEditorTest, AScoreRecordServesAsTheModel) {
  add(Scou{.sc_no = "15305111", .sc_stno = "510002", .sc_clno = "01"});
  add(Scou{.sc_no = "15305111", .sc_stno = "510001", .sc_clno = "02"});
  add(Studata{.st_no = "510001"});
  for (const char* course : {"A1", "A3", "ZZZ01"})
    add(Stusco{.d_no = "510001", .d_clano = course, .d_wt1 = "03/01"});
  const Driver screen = open("template_editor");
  clerk.will_answer({Answer::yes, Answer::yes});
  screen.right_click("套用範本");
  // The name comes from the course table but the weight 03/01 from the score record, not the
  // course's own 04/04. A1 and A3 are left out; ticking the box below lets A3 in, and A1 stays
  // out.
  EXPECT_THAT(stored(), ElementsAre("15305111 ZZZ01 國文 03/01"));

  screen.click("載入預設科目亦包含軍訓(A6)和體育(A3)").click("套用範本").click("指定學號").click("套用範本");
  EXPECT_THAT(screen.grid("template").column("代碼"), ElementsAre("A3", "ZZZ01"));
  EXPECT_THAT(clerk.heard(), ElementsAre("找不到指定該班第一位學生的學籍資料，系統放棄載入!",
                                         "您確定要使用指定該班第一位學生510001的學籍成績為範本嗎",
                                         "下列課程沒有課程定義，名稱、類別沒有填入：\n找不到課程代碼(A3   )",
                                         "請您先輸入學號"));
}

}  // namespace
}  // namespace ostrel::testing
