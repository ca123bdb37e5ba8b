/*
 * Works averages, retaker marks and graduation scores out again from stored score rows and checks
 * what is written back. The tests store rows for the fixture's pupil 510001, run a recomputation
 * and read the results from the aggregate rows such as A1 and A5, or from the student's own row.
 * Credits are text in two halves, "03/02": the first half weights d_scou1, the second d_scol1, so
 * a score without credits in its own half does not count.
 */
#include "scores/recomputation.h"

#include "tests/scores/school_scores.h"

namespace ostrel::testing {
namespace {

using namespace scores;
using ::testing::ElementsAre;

using RecomputationTest = WithScores<OfficeTest>;

// Year 116 and grade 2 select the cohort "15". 510002 has st_neano set and drops out of the
// cohort, but is still found when named by number.
TEST_F(RecomputationTest, ACohortIsNarrowedAndWithoutLeavers) {
  add(Studata{.st_no = "510002", .st_year = "15", .st_dept = "301", .st_neano = "301"});
  add(Studata{.st_no = "510003", .st_year = "15", .st_dept = "302"});
  StudentChoice choice{.whole_cohort = true, .year = 116, .grade = 2};
  EXPECT_EQ(chosen_students(office, choice).size(), 2);
  choice.department = "301";
  EXPECT_EQ(chosen_students(office, choice).size(), 1);
  EXPECT_EQ(chosen_students(office, {.student = "510002"}).size(), 1);
  EXPECT_THROW(chosen_students(office, {.student = "519999"}), Failure);
}

TEST_F(RecomputationTest, ASemesterCountsBlanksWithCreditsAndReportsUndefinedCourses) {
  record({.d_clano = "30101", .d_wt1 = "03/", .d_scou1 = " 50", .d_scoub1 = " 94"});
  record({.d_clano = "30102", .d_wt1 = "01/"});
  record({.d_clano = "30103", .d_wt1 = "  /02", .d_scou1 = "100"});
  add(Stusco{.d_no = pupil, .d_clano = "30199", .d_wt1 = "09", .d_scou1 = "100"});
  // (94×3 + 0×1) / 4 = 70.5: the 94 of d_scoub1 stands in for the 50, and the blank 30102 weighs
  // in as 0. 30103 has no first-half credits.
  recompute_semester(office, students, {}, true);
  EXPECT_EQ(row_of("A1").d_wt1 + row_of("A1").d_scou1, " 4 71");  // 70.5
  EXPECT_THAT(clerk.heard(), ElementsAre("下列成績沒有計算：\n學號：510001  找不到課程定義30199"));
  // With false the 50 counts again: 150 / 4 = 37.5, stored as 38.
  recompute_semester(office, students, {}, false);
  EXPECT_EQ(row_of("A1").d_scou1, " 38");
}

TEST_F(RecomputationTest, RetakesCountByEitherRule) {
  record({.d_clano = "30101", .d_wt1 = "03/03", .d_scou1 = " 50", .d_scol1 = " 50", .d_scoub1 = " 70"});
  record({.d_clano = "30102", .d_wt1 = "02", .d_scou1 = " 80"});
  record({.d_clano = "30103", .d_wt2 = "02", .d_scoub2 = "  0"});
  record({.d_clano = "30104", .d_wt2 = "02", .d_scoub2 = " 66"});
  const auto averages = [&](RetakeRule rule, bool to_present_grade) {
    recompute_retakes(office, students, rule, to_present_grade);
    const Stusco row = row_of("A1");
    return fmt::format("{}|{}|{}|{}|{}", row.d_wt1, row.d_scou1, row.d_scol1, row.d_wt2, row.d_scou2);
  };
  // Original and retake both weigh in, (50×3 + 70×3 + 80×2) / 8 = 65, while the credits are
  // counted once as 5. The pupil is in grade 1, so the second year stays blank.
  EXPECT_EQ(averages(RetakeRule::beside_original, true), " 5| 65|||");
  EXPECT_EQ(averages(RetakeRule::beside_original, false), " 5| 65|| 2| 66");
  // The better score replaces the other: (70×3 + 80×2) / 5 = 74. The retake of 0 now counts too:
  // (0×2 + 66×2) / 4 = 33.
  EXPECT_EQ(averages(RetakeRule::higher_score, false), " 5| 74|| 4| 33");
}

TEST_F(RecomputationTest, RetakersAreFoundByNumbersHoweverAligned) {
  const Studata other = add(Studata{.st_no = "510002", .st_year = "15", .st_mark = "X"});
  // Compared as text, " 60" sorts before "55" because of its leading blank, so the two students
  // would swap results.
  record({.d_clano = "30101", .d_scou1 = "55", .d_scoub1 = " 60"});
  record({.d_no = "510002",
          .d_clano = "30101",
          .d_scou1 = " 60",
          .d_scol1 = " 60",
          .d_scoub1 = "55",
          .d_scolb1 = " 60"});
  record({.d_no = "510009", .d_clano = "30101", .d_scolb3 = "  0"});
  EXPECT_EQ(mark_retakers(office, 115).size(), 1);
  // 510002 has no retake above its original, so its former "X" is cleared.
  EXPECT_EQ(fresh(students[0]).st_mark + fresh(other).st_mark, "R");
  EXPECT_THAT(clerk.heard(), ElementsAre("下列學生沒有學籍資料：\n學號：510009  找不到對應的學籍資料"));
}

TEST_F(RecomputationTest, GraduationScoresCoverEveryCourseAndReplaceLocks) {
  record({.d_clano = "30101",
          .d_wt1 = "03/03",
          .d_wt2 = "02",
          .d_scou1 = " 70",
          .d_scou2 = " 90",
          .d_scol1 = " 80",
          .d_grasco = "B60"});
  record({.d_clano = "ZZZ01", .d_wt1 = "02", .d_scou1 = "55", .d_scoub1 = " 60"});
  record({.d_clano = "30102", .d_wt4 = "02", .d_scou4 = " 10", .d_grasco = " 99"});
  record({.d_clano = "A1"});
  record({.d_clano = "A2", .d_scou1 = " 80", .d_scou2 = "  0", .d_scou3 = " 85", .d_scol1 = " 90"});
  // 30101 gives (70×3 + 80×3 + 90×2) / 8 = 78.75, which replaces "B60", while the plain 99 stays.
  // A2 skips its zero: (80 + 90 + 85) / 3 = 85.
  compute_graduation_scores(office, students);
  Texts graduation;
  for (const Stusco& row : score_record_of(store, pupil).all()) graduation.push_back(row.d_grasco.str());
  EXPECT_THAT(graduation, ElementsAre(" 79", " 99", " 75", " 85", " 60"));
}

TEST_F(RecomputationTest, PracticeIsAveragedWhereThereAreScores) {
  record({.d_clano = "30101", .d_wt1 = "02/02", .d_scou1 = " 80"});
  record({.d_clano = "30102", .d_wt1 = "03", .d_scou1 = " 55", .d_scoub1 = " 71"});
  // Must come before 30103 is recorded: it marks the courses defined so far, and record() then
  // defines 30103 without the mark. A5 becomes (80×2 + 71×3) / 5 = 74.6, and its 66 stays because
  // no practice score exists for that half.
  store.from<Corse>().set(&Corse::cr_kind, course_kind::practice);
  record({.d_clano = "30103", .d_wt1 = "03", .d_scou1 = " 10"});
  record({.d_clano = "A5", .d_scol1 = " 66"});
  recompute_practice(office, students);
  EXPECT_EQ(row_of("A5").d_scou1 + row_of("A5").d_scol1, " 75 66");
}

}  // namespace
}  // namespace ostrel::testing
