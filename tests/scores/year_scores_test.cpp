/*
 * Checks how year cells are computed from two semester scores and credits, how promotion is
 * judged, and how year cells make up the graduation score. The fixture stores rows, runs the
 * computation over the students and reads results back by code, so rows stored earlier in a test
 * go on counting. Rows with numeric codes are courses; A1 receives their weighted average and A7
 * the status. The promotion rules are also judged alone, without a store.
 */
#include "scores/year_scores.h"

#include "tests/scores/school_scores.h"

namespace ostrel::testing {
namespace {

using namespace scores;
using ::testing::ElementsAre;

class YearScoresTest : public WithScores<OfficeTest> {
 protected:
  // The returned row is the state before computing, so tests read results through `fresh` or
  // `row_of`. An empty `cell` stands for a year score not yet given.
  Stusco year(const char* code, const char* credits, const char* first, const char* second,
              const char* cell = "") {
    return record({.d_clano = code, .d_wt1 = credits, .d_scou1 = first, .d_scol1 = second, .d_scot1 = cell});
  }

  /// The year's average and status.
  std::string compute() {
    // The 1 picks the first year, the one whose columns `year` fills.
    compute_year_scores(office, students, 1, day_school_rules("1/2", "1/2"));
    return row_of("A1").d_scot1 + "|" + row_of("A7").d_scot1;
  }
};

TEST_F(YearScoresTest, CoursesAreRaisedWeighedAndJudged) {
  // The means are 75, 56, 45 and 25, but 50 then 62 counts as 60: (75*2 + 60*3 + 45*2 + 25*1) / 8
  // = 55.6, shown as 56. Unraised, it would be 54.1.
  year("30101", "02/02", "70", "80");
  year("30102", "03/03", "50", "62");
  year("30103", "02/02", "40", "50");
  const Stusco low = year("30104", "01/01", "20", "30");
  EXPECT_EQ(compute(), " 56|2");
  // Without the one-credit course 420 points over 7 credits give exactly 60, enough for status 1.
  store.remove(low);
  EXPECT_EQ(compute(), " 60|1");
  // A 59 in A3 changes the status and leaves the average alone.
  year("A3", "", "59", "");
  EXPECT_EQ(compute(), " 60|2");
}

TEST_F(YearScoresTest, AYearOf59AndAHalfShowsAs60AndFails) {
  // Each mean is 59.5: the cell rounds to 60 while the status stays 2, so the status can't be
  // worked out from the shown cell.
  for (const char* code : {"30101", "30102", "30103"}) year(code, "01/01", "60", "59");
  EXPECT_EQ(compute(), " 60|2");
  EXPECT_EQ(row_of("30101").d_scot1, " 60");
}

TEST_F(YearScoresTest, CellsOfOneRow) {
  struct Case {
    const char *code, *credits, *first, *second, *before, *after;
  };
  // 49 and 60 stay at their mean, 54.5 shown as 55. Two blank semesters with credits overwrite 70
  // with 0, while a course without credits keeps its cell. B58 stays as it is on a course, but A5
  // keeps only the letter and gets a new number.
  for (const Case& each : std::vector<Case>{{"30101", "02/02", "49", "60", "", " 55"},
                                            {"30102", "03", "45", "", "", " 45"},
                                            {"30103", "02/02", "", "", " 70", "  0"},
                                            {"30104", "02/02", "90", "90", "B58", "B58"},
                                            {"30105", "", "90", "90", " 11", " 11"},
                                            {"A2", "", "56", "62", "", " 59"},
                                            {"A3", "", "60", "59", "", " 60"},
                                            {"A4", "", "0", "", " 77", " 77"},
                                            {"A5", "", "52", "65", "B55", "B60"}}) {
    // Rows pile up in the store and are recomputed on later passes; only the newest is checked.
    const Stusco row = year(each.code, each.credits, each.first, each.second, each.before);
    compute();
    EXPECT_EQ(fresh(row).d_scot1, each.after) << each.code;
  }
}

TEST_F(YearScoresTest, ConductIsRaisedAsTheSettingsSay) {
  const Stusco conduct = year("A2", "", "40", "62");
  // The mean is 51, which reaches the limit of 50 and becomes 60.
  office.settings.set(s_a2u_lim, 50);
  compute();
  EXPECT_EQ(fresh(conduct).d_scot1, " 60");
  // The second run must start again from the semester scores: building on the stored 60 would hide
  // that raising is now off.
  office.settings.set(s_a2u_limchk, 0);
  compute();
  EXPECT_EQ(fresh(conduct).d_scot1, " 51");
}

TEST_F(YearScoresTest, TheAverageStaysWithoutCoursesOrWhenLocked) {
  year("A1", "30/30", "", "", "B61");
  year("A7", "", "", "", "4");
  EXPECT_EQ(compute(), "B61|4");
  // The letter holds the average but not the status: A1 stays B61 beside a course of 55, while A7
  // goes from 4 to 1.
  year("30101", "02/02", "55", "55");
  EXPECT_EQ(compute(), "B61|1");
}

TEST(PromotionTest, EachDivisionHasItsOwnShares) {
  const PromotionRules day = day_school_rules("1/2", "1/2");
  const PromotionRules continuing = continuing_school_rules({}, {"2/3", "2/3"}, 30);
  using enum Promotion;
  struct Case {
    int average, failed_courses, failed_hours;  // of 12 and 30
    Promotion by_day, continuing;
  };
  // At an average of 60, 16 of 30 failed hours exceed half. The day rules then give make_up for 6
  // failed courses but not for 2; the continuing rules also want more than 6 of 12 courses. At 59
  // the continuing rules retain only above both two-thirds limits, 8 courses and 20 hours.
  for (const Case& each : std::vector<Case>{{60, 7, 15, promoted, promoted},
                                            {60, 7, 16, make_up, make_up},
                                            {60, 6, 16, make_up, promoted},
                                            {60, 2, 16, promoted, promoted},
                                            {59, 6, 21, make_up, make_up},
                                            {59, 8, 21, retained, make_up},
                                            {59, 9, 20, retained, make_up},
                                            {59, 9, 21, retained, retained}}) {
    const YearTally year{{.weight = 30}, 12, each.failed_courses, each.failed_hours};
    SCOPED_TRACE(fmt::format("{} {} {}", each.average, each.failed_courses, each.failed_hours));
    EXPECT_EQ(day.judge(each.average, year), each.by_day);
    EXPECT_EQ(continuing.judge(each.average, year), each.continuing);
  }
  // A zero or missing denominator is refused when the rules are built, before anything is judged.
  EXPECT_THROW(day_school_rules("1/0", "1/2"), Failure);
  EXPECT_THROW(continuing_school_rules({}, {"2/3", "2/"}, 30), Failure);
}

TEST_F(YearScoresTest, GraduationWeighsTheYears) {
  // The third year has credits but no score and counts as 0: (70 + 80 + 0) / 3 = 50.
  record({.d_clano = "30101",
          .d_wt1 = "02/02",
          .d_wt2 = "02/02",
          .d_wt3 = "02/02",
          .d_scot1 = " 70",
          .d_scot2 = "B80"});
  // These 4 credits at 90 join the 12 at 50 above: (600 + 360) / 16 = 60, the expected A1.
  record({.d_clano = "ZZZ01", .d_wt1 = "04", .d_scot1 = " 90"});
  record({.d_clano = "A1", .d_scot1 = " 70", .d_scot2 = " 80"});
  // Conduct skips its blank second year: (80 + 90) / 2 = 85.
  record({.d_clano = "A2", .d_scot1 = " 80", .d_scot3 = " 90"});
  record({.d_clano = "A7", .d_scot1 = "1"});
  compute_graduation_from_years(office, students, false);
  // Cells are three characters wide, so the joined text splits into 50, 60 and 85, and A7 adds
  // nothing.
  EXPECT_EQ(row_of("30101").d_grasco + row_of("A1").d_grasco + row_of("A2").d_grasco + row_of("A7").d_grasco,
            " 50 60 85");
  compute_graduation_from_years(office, students, true);
  EXPECT_EQ(row_of("A1").d_grasco, " 50");
}

}  // namespace
}  // namespace ostrel::testing
