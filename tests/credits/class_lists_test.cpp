/*
 * Checks the printed class lists against exact cell texts: students who failed more than half of
 * the year's credits, retake scores, accumulated credits, and the promotion details and fees. The
 * fixture stores two courses, one identity with its own pass mark and a class standard. A test
 * adds students and study records, prints a list and reads the workbook back from the clerk.
 * Credits are texts with the first semester before the slash and the second after it.
 */
#include "credits/class_lists.h"

#include "credits/promotion_lists.h"
#include "tests/support/office_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace credits;
using ::testing::ElementsAre;
using ::testing::StartsWith;

class ClassListsTest : public OfficeTest {
 protected:
  ClassListsTest() {
    add(Corse{.cr_no = "30101", .cr_name = "製圖"});
    add(Corse{.cr_no = "30102", .cr_name = "鉗工", .cr_kind = course_kind::practice});
    add(Ent2{.et_num = "B", .et_name = "原住民生", .et_sco1 = 40});
    add(Grasco{.cr_wt1 = "10/10", .cr_wt2 = "03/04", .cr_wt3 = "09/09", .cl_no = "15301211"});
  }

  /// The number is the seat too.
  void enrol(const char* student, const char* identity = "", const char* quit = "") {
    add(Scou{.sc_no = "15301211", .sc_stno = student, .sc_clno = student, .sc_quit = quit});
    add(Studata{.st_no = student, .st_entno3 = identity});
    add(Perdata{.p_no = student, .p_name = "林美", .p_sex = sex_code::female});
  }

  // Starts at row 3 by default because the title and the headings fill the first two rows; the fee
  // summary has more of them and passes its own start.
  Texts lines(int sheet = 1, int first_row = 3) const {
    const Workbook book = clerk.workbook();
    Texts rows;
    for (int row = first_row; row <= book.sheet(sheet).last_row(); ++row)
      rows.push_back(row_text(book.sheet(sheet), row));
    return rows;
  }

  const std::vector<Class> classes{{.cl_no = "15301211", .cl_name = "機械二甲"}};
};

TEST_F(ClassListsTest, MoreThanHalfOfTheYearsCreditsMustBeFailed) {
  enrol("1", "B");
  // Student 1 fails both semesters of 30101, 6 + 7 = 13 of 25 credits, more than the half of 12.5.
  // The retake of 55 is printed beside 40, but the retake of 30 is below the first score of 50 and
  // is left out.
  add(Stusco{.d_no = "1",
             .d_clano = "30101",
             .d_wt2 = "06/07",
             .d_scou2 = " 40",
             .d_scol2 = " 50",
             .d_scoub2 = " 55",
             .d_scolb2 = " 30"});
  add(Stusco{.d_no = "1", .d_clano = "30102", .d_wt2 = "12/", .d_scou2 = " 40", .d_scoub2 = " 60"});
  enrol("2");
  // Exactly half, 12 of 24 credits, is not enough to be listed.
  add(Stusco{.d_no = "2", .d_clano = "30101", .d_wt2 = "12/12", .d_scou2 = " 60"});
  enrol("3", "", "Y");
  add(Stusco{.d_no = "3", .d_clano = "30101", .d_wt2 = "02/02"});
  add(Scou{.sc_no = "15301211", .sc_stno = "4"});

  print_half_failed(office, classes);
  EXPECT_THAT(clerk.heard(), ElementsAre("下列學生沒有學籍資料，沒有列入：\n在[STUDATA]中找不到4       "));
  EXPECT_THAT(lines(1), ElementsAre("機械二甲|1|1|*林美|30101|製圖|6| 40( 55)|(上) 25",
                                    "機械二甲|1|1|*林美|30101|製圖|7| 50|(下) 25", "合計人數： 1"));
  EXPECT_THAT(lines(2), ElementsAre("機械二甲|1|1|*林美|3|12|4|0", "合計人數： 1"));
}

TEST_F(ClassListsTest, RetakeScoresOfTheClasssGradeOnly) {
  add(Scou{.sc_no = "15301211", .sc_stno = "1", .sc_clno = "01"});
  add(Stusco{.d_no = "1",
             .d_clano = "30101",
             .d_wt2 = "02/03",
             .d_scou2 = " 45",
             .d_scoub2 = " 60",
             .d_scolb2 = " 70"});
  add(Stusco{.d_no = "1", .d_clano = "30102", .d_scoub1 = " 60", .d_scoub2 = "  0"});
  add(Stusco{.d_no = "1", .d_clano = "A3", .d_scoub2 = " 60"});
  print_retake_score_list(office, classes);
  EXPECT_THAT(lines(), ElementsAre("機械二甲|1|01|?\?--?\?|30101|製圖|2| 45| 60|(上)",
                                   "機械二甲|1|01|?\?--?\?|30101|製圖|3|  0| 70|(下)"));
}

TEST_F(ClassListsTest, CreditsAccumulateByEachGradesOwnPassMark) {
  enrol("1", "B");
  enrol("2");
  for (const char* student : {"1", "2"}) {
    // Student 1 passes the first grade with 40 and the second with 60, so 1 + 6 + 7 = 14 credits
    // count. For student 2 the 40 fails, which leaves 13. The 59 fails for both, and third-grade
    // credits stay out.
    add(Stusco{.d_no = student,
               .d_clano = "30101",
               .d_wt1 = "01/06",
               .d_wt2 = "07/05",
               .d_wt3 = "09/",
               .d_scou1 = " 40",
               .d_scou2 = " 60",
               .d_scou3 = " 99",
               .d_scol2 = " 59",
               .d_scolb1 = " 60"});
  }
  add(Scou{.sc_no = "15301211", .sc_stno = "3"});
  print_credit_accumulation(office, classes);
  // 27 is the standard up to the second grade, 10 + 10 + 3 + 4. Student 3 has no Studata and gets
  // no row, but is counted in the total.
  EXPECT_THAT(lines(), ElementsAre("1|1|*林美|27|14|原住民40-60", "2|2|*林美|27|13|＊", "合計：  3"));
  EXPECT_EQ(clerk.workbook().sheet("機械二甲").text("A1"),
            "高級職業學校一佰十五學年度第一學期學分累計名單【機械二甲】");
}

TEST_F(ClassListsTest, ThoseWhoSitMakeUpExamsWithTheirFailedYearScores) {
  office.settings.set(setting::s_dir, 5);
  // Leading blanks in the status do not matter. Students 1 and 3 have no failed course, so they
  // give no row and appear only in the head counts.
  for (const auto& [student, status] : {std::pair{"1", "2"}, {"2", "  2"}, {"3", "3"}}) {
    enrol(student);
    add(Stusco{.d_no = student, .d_clano = "A7", .d_scot2 = status});
  }
  add(Stusco{.d_no = "2", .d_clano = "30101", .d_wt2 = "02/03", .d_scot2 = "B55"});
  add(Stusco{.d_no = "2", .d_clano = "30102", .d_wt2 = "04/04"});
  add(Stusco{.d_no = "2", .d_clano = "30103", .d_wt2 = "04/04", .d_scot2 = "B60"});
  add(Stusco{.d_no = "2", .d_clano = "301A4", .d_wt1 = "04/04"});
  add(Stusco{.d_no = "2", .d_clano = "A1", .d_scot2 = " 48"});
  add(Stusco{.d_no = "2", .d_clano = "A3", .d_scot2 = " 50"});

  print_promotion_details(office, classes, {.girl_marker = "#", .exam_date = Date::roc(116, 7, 10)});
  EXPECT_THAT(lines(),
              ElementsAre("機械二甲|2|2|#林美|30101|製圖| 2.50|55| 48", "||||30102|鉗工| 4.00",
                          "||合計人數：   2", "", "", "||補考日期：116/07/10", "||補考時間：上午8:30"));

  EXPECT_EQ(clerk.workbook().sheet().text("I2"), "學年平均");

  print_promotion_fees(office, classes, {});
  EXPECT_EQ(lines(1, 1)[0], "高級職業學校補考繳費總表");
  EXPECT_EQ(lines(1, 1)[1], "115學年度第1學期|||||||中華民國115年10月15日編製");
  // The bracket rounds the year's average of 2.5 credits to 3, while the credit column keeps 2.5.
  EXPECT_THAT(lines(1, 5)[0], StartsWith("機械二甲|*林美|2|2|製圖( 3)、( 0)|鉗工( 4)|2.5|600|4|800"));

  print_promotion_details(office, classes, {.status = PromotionListOptions::Status::retained});
  EXPECT_THAT(lines(), ElementsAre("||合計人數：   1"));
  EXPECT_EQ(clerk.workbook().sheet().text("A1"), "高級職業學校一佰十五學年度    【留級】名單");
}

}  // namespace
}  // namespace ostrel::testing
