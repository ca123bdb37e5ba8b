/*
 * Follows students through the whole program by its menus, the way a clerk would work. One road
 * leads from a failed course through retake, fee, placement and score to graduation; the other
 * takes a make-up score back into the study record. A last test sends the sample school through
 * the same screens. Each step reads what the step before it stored, so their order cannot be
 * changed.
 */
#include "app/accounts.h"
#include "tests/app/form/program_test.h"
#include "tests/credits/credits_test.h"

namespace ostrel::credits {
namespace {

using ::testing::Contains;
using testing::Driver;

class CreditRoadTest : public WithClass<app::ProgramTest> {
 protected:
  void SetUp() override {
    app::set_account(store, "mei", 3, "ab");
    ASSERT_TRUE(start("mei\nab\n\n"));
    add(Corse{.cr_no = "301A1", .cr_name = "國文"});
  }

  // The yes is for the question about clearing the failed file and has to be ready before the
  // button is pressed.
  void run_failed_credits(std::string_view button) {
    const Driver screen = menu({"報表中心", "各式成績單", "不及格學分成績表(須重補修)"});
    clerk.will_say_yes();
    screen.click(button).click("離開");
  }

  Text verdict() {
    menu({"選課重修", "畢業判定"}).click("判定").click("離開");
    return clerk.workbook().sheet().text("K2");
  }

  const Studata student = add_student(1, "王小明");
};

TEST_F(CreditRoadTest, AFailingStudentRetakesTheCourseAndGraduates) {
  add(Grasco{.cr_no = "301A1",
             .cr_name = "國文",
             .cr_wt2 = "03/03",
             .cr_mlslt = 1,
             .cr_kind = 1,
             .cl_no = home.cl_no});
  // The first semester is passed with 70 and the second failed with 45, so just 3 credits need a
  // retake. They cost 1800 on the receipt below.
  add(Stusco{.d_no = "310001",
             .d_clano = "301A1",
             .d_mslt = "1",
             .d_wt2 = "03/03",
             .d_scou2 = " 70",
             .d_scol2 = " 45"});
  run_failed_credits("比對列印");
  EXPECT_EQ(clerk.workbook().sheet().text("J2"), "王小明");
  EXPECT_EQ(verdict(), "尚需重補修NTG");

  menu({"選課重修", "重補修作業(加退選)"}).click("重修").click("費用").click("收據").click("離開");
  EXPECT_THAT(clerk.printouts.at(0).first.texts(1), Contains("新臺幣 1800 元整"));

  const Driver placing = menu({"選課重修", "重補修(開課編班)"});
  // One student needs the 3 credits of the second grade, second semester.
  EXPECT_THAT(placing.click("find_demand").grid("demand").rows(), ElementsAre("國文|3|2|2|1"));
  placing.click("open_classes").click("place_all").click("print").click("離開");
  EXPECT_EQ(row_text(clerk.workbook().sheet("15001"), 6), "機械三1|310001|01|王小明");

  const Driver scoring = menu({"選課重修", "重補修(成績處理)"});
  scoring.grid("scores").keys("60");
  scoring.click("send_back").click("離開");
  EXPECT_EQ(clerk.heard().back(), "共轉入     1筆重補修成績");

  // The comparison has to be repeated after the score was sent back: it now finds nothing lacking,
  // and the judgement that follows can approve the student.
  run_failed_credits("比對列印");
  EXPECT_EQ(clerk.heard().back(), "找不到未達畢業學分標準的學分。");
  EXPECT_EQ(verdict(), "核准畢業");
  EXPECT_EQ(fresh(student).st_ntg, "2");
}

TEST_F(CreditRoadTest, AMakeupScoreRaisesTheSemesterTotalAndReachesTheRecord) {
  add(Scotab{.ta_no = home.cl_no, .ta_clno = "301A1", .ta_wt = "03", .ta_memo = "11", .ta_mark = "A"});
  const Sltcor taken = add(
      Sltcor{.cl_no = home.cl_no, .cr_no = "301A1", .sc_stno = "310001", .ocl_no = home.cl_no, .sco5 = 45});
  add(Stusco{.d_no = "310001", .d_clano = "301A1", .d_wt3 = "03", .d_scou3 = " 45"});
  run_failed_credits("補考名單");

  const Driver results = menu({"選課重修", "補考作業處理"});
  results.click("fill").grid("scores").keys("60\n");
  results.click("send_back").click("離開");
  // Sending back changes only this score; the study record follows when the semester totals are
  // calculated.
  EXPECT_EQ(fresh(taken).sco5, 60);

  // The dialog opens during the next click, so what to do in it is arranged first.
  in_dialog([](const Driver& transfer) { transfer.click("計算"); });
  menu({"成績輸入", "鍵盤輸入"}).click("計算");
  EXPECT_EQ(store.where(&Stusco::d_clano, "301A1").first().value().d_scou3, " 60");
}

class SampleCreditsTest : public testing::SampleScreenTest {};

TEST_F(SampleCreditsTest, TheWholeSchoolGoesThroughEveryList) {
  classes_of(store, office.term).set(&Class::cl_mark1, "A");
  clerk.will_answer({Answer::yes, Answer::yes});
  open("ntgsco")
      .click("比對列印加【電話地址】")
      .click("不含本學期")
      .right_click("比對列印")
      .right_click("補考名單")
      .picture();
  open("beditsco").click("fill").click("lists").click("notice").picture();

  const Driver fees = open("reslt");
  fees.click("重修")
      .click("費用")
      .click("收據")
      .click("find_all")
      .click("export")
      .click("print")
      .right_click("print")
      .picture();
  const int failed = fees.grid().size();
  EXPECT_GT(failed, 0);
  // One heading row, then one row for each failed course in the grid.
  EXPECT_EQ(clerk.workbook().sheet().last_row(), 1 + failed);
  fees.close();

  // Retake classes and enrolments already in the sample would spoil the count below, which expects
  // exactly one enrolment for each failed row.
  store.from<Recrtab>().remove();
  store.from<Recrslt>().remove();
  const Driver placing = open("reslt_1");
  const auto demand = placing.click("find_demand").grid("demand");
  // A click on the first row and a shift-click on the last select the whole demand.
  demand.click(0).click(demand.size() - 1, {}, Qt::ShiftModifier);
  placing.click("open_classes").click("place_all").click("count").click("print").picture();
  EXPECT_EQ(store.from<Recrslt>().count(), failed);
  for (const char* name : {"reslt_2", "resltsco", "rescoxlst"}) open(name).picture();

  const Driver standards = open("grasco");
  standards.grid("classes").click(0);
  standards.click("匯出").picture();
  open("cal_wt").click("篩選").picture();
  open("jug_gra").click("判定").picture();
}

}  // namespace
}  // namespace ostrel::credits
