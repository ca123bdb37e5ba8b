/*
 * Checks the operations on the scores of one exam: voiding, swapping, copying, raising,
 * statistics, conduct loading and the recount of hand-ins. take gives one student after another a
 * score, the operation runs with an exam number, and scores_of joins the results in student order.
 * A -1 is an absence; a 0 may just mean that nothing was typed.
 */
#include "scores/exam_scores.h"

#include "scores/hand_in.h"
#include "tests/scores/school_scores.h"

namespace ostrel::testing {
namespace {

using namespace scores;
using ::testing::ElementsAre;

using ExamScoresTest = WithScores<OfficeTest>;

TEST_F(ExamScoresTest, OnlyCoursesOfNothingButZerosAreVoided) {
  for (const char* course : {"30101", "30102", "30103"}) offer(course);
  take("30101", 1, {"0", "0"});
  take("30102", 1, {"1", "-1"});
  take("30103", 1, {"0", "-1"});
  EXPECT_EQ(void_untyped_courses(store, classes, 1), 2);
  EXPECT_EQ(scores_of("30101", 1), "-1 -1");
  EXPECT_EQ(scores_of("30102", 1), "1 -1");
  // Counts scores, not courses: with 30101 voided above, the 1 of 30102 and the 0 of 30103 are the
  // two that are not yet -1.
  EXPECT_EQ(void_scores(selections_opened_by(store, classes), 1), 2);
  EXPECT_EQ(scores_of("30103", 2), "0 0");
}

TEST_F(ExamScoresTest, ScoresMoveBetweenCoursesAndExams) {
  const Scotab target = offer("30102");
  take("30101", 1, {"70", "71"});
  take("30102", 1, {"80", "81", "82"});
  swap_scores(store, "30101", target, 1);
  // The swap needs a student in both courses; the third takes 30102 alone and keeps 82.
  EXPECT_EQ(scores_of("30101", 1), "80 81");
  EXPECT_EQ(scores_of("30102", 1), "70 71 82");
  EXPECT_EQ(copy_exam(store, classes, 1, 5), 3);
  EXPECT_EQ(copy_exam(store, classes, 1, 1), 0);
  paste_scores(store, "30101", target, 1);
  EXPECT_EQ(scores_of("30102", 1), "80 81 82");
  EXPECT_EQ(scores_of("30102", 5), "70 71 82");
}

TEST_F(ExamScoresTest, RaisingLeavesZerosAbsencesAndOtherTerms) {
  take("30101", 1, {"-1", "0", "0.5", "59.9", "60"});
  take("30101", 1, {"50"}, "14301111");
  // 0.5 and 59.9 rise to 60; the 50 belongs to year 114, outside the term, or the count would be
  // 3.
  EXPECT_EQ(raise_exam_failures(store, office.term, 1), 2);
  EXPECT_EQ(scores_of("30101", 1), "-1 0 60 60 60");
}

TEST_F(ExamScoresTest, AnAbsenceFailsButIsLeftOutOfTheMean) {
  take("30101", 1, {"-1", "0", "60.1"});
  // The absence counts among the three and among the failures, but the mean is (0 + 60.1) / 2 =
  // 30.05, shown as 30.1.
  EXPECT_EQ(exam_statistics(exam_entries(store, home_class, "30101", true), 1),
            "及格：1(33.33%)\n不及格：2(66.67%)\n合計：3\n平均：30.1");
  EXPECT_EQ(exam_statistics({}, 1), "及格：0(0.00%)\n不及格：0(0.00%)\n合計：0\n平均：0.0");
}

TEST_F(ExamScoresTest, ConductComesFromTheStudentAffairsTable) {
  take("A2", 1, {"1", "2", "3"});
  add(Dscou{.ds_no = home_class, .ds_stno = "510001", .ds_sco = " 70", .ds_dsco = " 85", .ds_gp = " 90"});
  add(Dscou{.ds_no = home_class, .ds_stno = "510002", .ds_sco = " 72"});
  load_conduct_scores(office, home_class, "A2", ConductScore::conduct);
  // The first student has a ds_dsco of 85; the second has none and gets ds_sco, 72; the third has
  // no row in the table and keeps 3.
  EXPECT_EQ(scores_of("A2", 1), "85 72 3");
  load_conduct_scores(office, home_class, "A2", ConductScore::group);
  EXPECT_EQ(scores_of("A2", 1), "90 0 3");
}

TEST_F(ExamScoresTest, TheRecountListsExaminedCoursesWithoutScores) {
  const Scotab zeros = offer("30101"), absent = offer("30102"), untaken = offer("30103");
  const Scotab earlier = offer("30101", "02", "11", "14301111");
  store.from<Scotab>().set(&Scotab::ta_signal, "12 4");
  take("30101", 2, {"0", "-1"});
  take("30102", 2, {"-1", "-1"});
  office.settings.set(exam_days[1], Date::roc(115, 10, 14));
  add(Exam{.date = Date::roc(115, 10, 14), .cl_no = home_class, .cr_no1 = "30101", .cr_no8 = "30102"});

  print_missing_hand_ins(office, recount_hand_ins(store, office.term, 2));
  // A 0 among the scores keeps position 2, absences alone clear it, and a course nobody takes
  // loses its ta_mark. The earlier term is left alone until the recount is run without a term.
  EXPECT_EQ(fresh(zeros).ta_signal, "12 4");
  EXPECT_EQ(fresh(absent).ta_signal, "1  4");
  EXPECT_EQ(fresh(untaken).ta_mark, "");
  EXPECT_EQ(fresh(earlier).ta_mark, "A");
  const Workbook list = clerk.workbook();
  EXPECT_EQ(list.sheet().last_row(), 2);
  EXPECT_EQ(list.sheet().text("B2") + list.sheet().text("E2"), "機械一130102");

  recount_hand_ins(store, std::nullopt, 2);
  EXPECT_EQ(fresh(earlier).ta_mark, "");
}

}  // namespace
}  // namespace ostrel::testing
