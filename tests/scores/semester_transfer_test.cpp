/*
 * Transfers a semester's final scores into the score records and checks averages, ranks and what
 * must stay. The fixture seats four students in the home class; the tests offer courses, enter
 * scores as exam 5 and transfer. Course scores land in the half of the credit and score columns
 * that belongs to the semester, averages in aggregate rows such as A1, and ranks in the registry
 * rows.
 */
#include "scores/semester_transfer.h"

#include "tests/scores/school_scores.h"

namespace ostrel::testing {
namespace {

using namespace scores;
using ::testing::ElementsAre;

class SemesterTransferTest : public WithScores<OfficeTest> {
 protected:
  // The base class has already added the registry row of 510001, and 510003 gets none, so ranks()
  // returns three rows for four students.
  SemesterTransferTest() {
    for (const char* number : {"510001", "510002", "510003", "510004"})
      add(Scou{.sc_no = home_class, .sc_stno = number});
    for (const char* number : {"510002", "510004"}) add(Studata{.st_no = number, .st_yr1 = "14"});
  }

  Texts ranks() {
    Texts all;
    for (const Studata& row : store.from<Studata>().all())
      all.push_back(row.st_ordu1 + "/" + row.st_numu1 + "@" + row.st_yr1);
    return all;
  }
};

TEST_F(SemesterTransferTest, AveragesRoundOnceAndTieAtOneDecimal) {
  offer("30101", "02");
  offer("ZZZ01", "03", "12");
  take("30101", 5, {"85.1", "84.9", "90", "78.5"});
  take("ZZZ01", 5, {"85", "85", "90", "78.5"});  // 85.04, 84.96, 90 and 78.5
  transfer_semester(office, classes, {});
  // 85.04 and 84.96 both become 85.0 and share rank 2. 510003 has no row here but still holds rank
  // 1 and counts among the 4. A blank st_yr1 is filled with 15, while an existing 14 stays.
  EXPECT_THAT(ranks(), ElementsAre(" 2/ 4@15", " 2/ 4@14", " 4/ 4@14"));
  EXPECT_EQ(row_of("A1", "510004").d_scou1, " 79");
  EXPECT_EQ(row_of("A1").d_wt1, " 5");
  EXPECT_EQ(row_of("ZZZ01").d_mslt + row_of("ZZZ01").d_wt1, "203");
  EXPECT_THAT(codes_of(), ElementsAre("30101", "A1", "A2", "A3", "A4", "A5", "A6", "ZZZ01"));
}

TEST_F(SemesterTransferTest, ZeroCountsButAbsenceUnmarkedCoursesAndAggregatesDoNot) {
  for (const char* course : {"30101", "30102", "30103", "A3"}) offer(course);
  add(Scotab{.ta_no = home_class, .ta_clno = "30104", .ta_wt = "02"});
  record({.d_clano = "30103", .d_wt1 = "04/04", .d_scou1 = " 66"});
  const Stusco earlier = record({.d_no = "510002", .d_clano = "A1", .d_scou1 = " 77"});
  add(Stusco{.d_no = pupil});
  take("30101", 5, {"80", "0"});
  take("30102", 5, {"0"});
  take("30103", 5, {"-1"});
  take("30104", 5, {"100"});
  take("A3", 5, {"100"});
  transfer_semester(office, classes, {});
  // (80×2 + 0×2) / 4 = 40; the absent 30103, the unmarked 30104 and the aggregate A3 add no
  // credits.
  EXPECT_EQ(row_of("A1").d_scou1, " 40");
  EXPECT_EQ(row_of("30102").d_scou1, "  0");
  EXPECT_EQ(row_of("30103").d_wt1 + row_of("30103").d_scou1, "04/04 66");
  EXPECT_EQ(row_of("A3").d_wt1 + row_of("A3").d_scou1, "100");
  EXPECT_EQ(fresh(earlier).d_scou1, " 77");
  // Three courses and A1 to A6; the row with a blank code is gone.
  EXPECT_EQ(codes_of().size(), 9);
}

TEST_F(SemesterTransferTest, TheSecondSemesterKeepsTheFirstAndOptionsPlacePractice) {
  office.term.semester = Semester::second;
  const Class second = add(Class{.cl_no = "15301212"});
  add(Scou{.sc_no = second.cl_no, .sc_stno = pupil});
  add(Scou{.sc_no = second.cl_no, .sc_stno = "510002", .sc_quit = "Y"});
  offer("30101", "02", "11", "15301212");
  offer("30102", "03", "41", "153012A2");
  record({.d_clano = "30101", .d_wt2 = "03", .d_scou2 = " 55"});
  take("30101", 5, {"70", "70", "90"}, "15301212");
  take("30102", 5, {"90"}, "153012A2");
  // take() enters the home class of the first semester, so the rows must be moved to this class
  // before the transfer.
  store.from<Sltcor>().set(&Sltcor::ocl_no, second.cl_no);

  transfer_semester(office, {second},
                    {.practice_average = true, .practice_in_academic = false, .skip_course_ranks = false});
  EXPECT_EQ(row_of("30101").d_wt2 + row_of("30101").d_scou2 + row_of("30101").d_scol2, "03/02 55 70");
  EXPECT_EQ(row_of("A1").d_wt2 + row_of("A1").d_scol2 + row_of("A5").d_scol2, "  / 2 70 90");
  // The student who quit is not counted.
  EXPECT_EQ(fresh(students[0]).st_numl2, " 1");
  std::vector<int> course_ranks;
  for (const Sltcor& row : store.from<Sltcor>().all()) course_ranks.push_back(row.ord);
  EXPECT_THAT(course_ranks, ElementsAre(2, 2, 1, 0));

  transfer_semester(office, {second}, {});
  // By default practice joins the average: (70×2 + 90×3) / 5 = 82.
  EXPECT_EQ(row_of("A1").d_scol2, " 82");
}

TEST_F(SemesterTransferTest, AFailedWriteLeavesNothing) {
  offer("30101");
  take("30101", 5, {"80"});
  break_writes_to("studata");
  EXPECT_THROW(transfer_semester(office, classes, {}), Failure);
  // The failure hits another table, yet no score rows remain: the transfer is all or nothing.
  EXPECT_FALSE(store.from<Stusco>().exists());
}

}  // namespace
}  // namespace ostrel::testing
