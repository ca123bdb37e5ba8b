/*
 * Drives the report screens through their captions and grids and checks the documents and
 * printouts that reach the clerk. The fixture marks just two classes with 3, so sheet, page and
 * row counts can be worked out from them. A handler given to `in_dialog` must be set before the
 * click that opens the dialog. `clerk.heard()` hands over the messages so far and leaves none
 * behind, so a later check sees only new ones.
 */
#include "platform/print/printout.h"
#include "platform/sheet/workbook.h"
#include "school/queries.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ReportScreensTest : public SampleScreenTest {
 protected:
  ReportScreensTest() {
    store.from<Class>().set(&Class::cl_mark1, "");
    // Default member initialisers run before the constructor body, so `code` already has its value
    // here.
    store.where(&Class::cl_no, one_of({code, Text("15305311")})).set(&Class::cl_mark1, "3");
  }

  const ClassCode code = "15301311";
  const int members = members_of(store, code).count();
};

TEST_F(ReportScreensTest, ExamSheetsFollowTheMarksAndTheOptions) {
  const Driver screen = open("msco");
  const Text course = screen.grid("courses").column("代碼").at(0);
  screen.grid("courses").keys(" ");
  EXPECT_EQ(offering_of(store, code).first()->ta_mark, "");
  screen.click("關聯").grid("classes").click(1);
  EXPECT_EQ(screen.grid("courses").column("代碼").at(0), course);

  in_dialog([](const Driver& options) { options.click("離開"); });
  screen.click("列印");
  EXPECT_THAT(clerk.documents, IsEmpty());

  in_dialog(
      [](const Driver& options) { options.click("是").fill("[給獎名次分數限制]", "60").click("開始列印"); });
  screen.click("列印");
  // The sheets are named by department and grade of the two marked classes. This first document
  // holds the exam sheets, while `clerk.workbook()` below reads the latest one, the prize list.
  const Workbook sheets = read_workbook(clerk.documents.at(0));
  EXPECT_THAT(sheets.sheet_names(), ElementsAre("3013", "3053"));
  EXPECT_TRUE(sheets.sheet().number(4 + members, 29));
  EXPECT_EQ(clerk.workbook().sheet().text(4, 5), "第一名");
  EXPECT_EQ(screen.grid("classes").position(), 0);
}

TEST_F(ReportScreensTest, YearSheetsRemindOfTheMarksFirst) {
  office.term = {114, Semester::second};
  store.where(&Scotab::ta_no, Term{114, Semester::first}.classes()).set(&Scotab::ta_mark, "");
  const Driver screen = open("fsco");
  in_dialog([](const Driver& options) { options.click("開始列印"); });
  screen.click("2").click("列印");
  // The reminder does not stop the run: the year sheets are printed all the same.
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("只會列印指定上&下學期")));
  EXPECT_THAT(read_workbook(clerk.documents.at(0)).sheet().text("A1").str(), HasSubstr("114學年度 (學年總)"));
}

TEST_F(ReportScreensTest, NoticesGoToTheMembersWithTheMarkInTheBox) {
  const Driver screen = open("u_scoprn");
  screen.click("學分制");
  EXPECT_THAT(clerk.printouts, IsEmpty());

  screen.grid("roster").click(1).keys("k");
  screen.fill("班級記號", "3").right_click("學分制");
  // One page for each member of both marked classes, less the one marked K, because the box for
  // student marks is still blank. With k in that box the choice turns round and only that student
  // is printed.
  EXPECT_EQ(clerk.printouts.at(0).first.page_count(), members + members_of(store, "15305311").count() - 1);

  screen.fill("學生記號", "k").click("直接輸出").click("附加英文").click("學時制");
  const auto& [printout, destination] = clerk.printouts.at(1);
  EXPECT_EQ(printout.page_count(), 1);
  EXPECT_EQ(printout.layout().name, "u_sco_la4e");
  EXPECT_EQ(destination, PrintTo::printer);
  EXPECT_TRUE(screen.shows("處理完畢!"));

  clerk.will_say_yes();
  screen.click("clear_student_marks");
  EXPECT_FALSE(members_of(store, code).where(&Scou::sc_mark, "K").exists());
}

TEST_F(ReportScreensTest, TheYearsNoticeAnnouncesTheMakeUpExams) {
  office.term = {114, Semester::second};
  const Driver screen = open("u_scoprn");
  EXPECT_FALSE(screen.enabled("補考日期"));
  screen.click("2")
      .fill("班級記號", "2")
      .click("加印學年成績")
      .fill("補考日期", "115/07/10")
      .click("等級制")
      .right_click("學時制");
  EXPECT_THAT(clerk.printouts.at(0).first.texts(1), ::testing::Contains(HasSubstr("115/07/10 上午8:30")));
}

TEST_F(ReportScreensTest, CategoriesGivenOnTheScreenReachTheRanking) {
  const Driver screen = open("ordnum");
  screen.grid("classes").click(0).keys("3");
  EXPECT_TRUE(screen.focused("courses"));
  clerk.will_say_yes();
  screen.click("套用範本");
  // Ctrl adds the second row to the selection, so one press of 專 sets category 4 on both.
  screen.grid("template").click(0).click(1, "代碼", Qt::ControlModifier);
  screen.click("專");
  EXPECT_THAT(std::span(screen.grid("template").column("類別").data(), 2), ElementsAre("4", "4"));
  screen.click("列印");
  // J is the first column for courses of category 4, so a course name there shows that the
  // categories set on the screen were used.
  EXPECT_EQ(clerk.workbook().sheet().text("J2"),
            store.where(&Crtable::cl_no, code).order_by(Crtable::by_course()).first()->cr_name);
  EXPECT_TRUE(screen.shows("處理完畢!"));
}

TEST_F(ReportScreensTest, TheListsPrintWhatTheirBoxesSay) {
  open("ordnum_dept").fill("[前Ｎ％]", "50").click("不分科別").click("列印");
  EXPECT_EQ(clerk.workbook().sheet().number(2, 9), 1);

  const Driver graduates = open("gsco");
  graduates.fill("[前Ｎ名]", "1").click("列印");
  // Two heading rows, then one first place for each class counted here.
  EXPECT_EQ(clerk.workbook().sheet().last_row(),
            2 + store.where(&Class::cl_no, shaped("15???3?1"))
                    .where(slice(&Class::cl_no, 7, 1), at_most(Text("9")))
                    .count());
  EXPECT_FALSE(graduates.is_open());

  const Driver progress = open("proaw");
  progress.click("列印");
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("班級記號是空白的")));
  progress.fill("班級記號", "3").fill("【指定名次】", "4").click("列印");
  // Four places in each of the two marked classes make eight rows below the two heading rows.
  EXPECT_EQ(clerk.workbook().sheet().last_row(), 2 + 8);

  open("stuscolst").fill("班級記號", "3").click("列印");
  EXPECT_EQ(clerk.workbook().size(), 2);
  EXPECT_THAT(clerk.heard(), IsEmpty());
}

}  // namespace
}  // namespace ostrel::testing
