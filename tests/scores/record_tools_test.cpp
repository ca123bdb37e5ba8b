/*
 * Exercises the tools that merge, tidy, repair, convert, remove and copy rows of score records.
 * The tests store deliberately untidy rows, run a tool and check both the returned count and the
 * cells left behind. Neighbouring rows that must not change are stored alongside, often those of
 * student 410001, who falls outside the number prefix "5" that several tools take. Aggregate codes
 * such as A1 to A7 follow other rules than course codes and appear as counterexamples.
 */
#include "platform/files/dbf_rows.h"
#include "scores/code_conversion.h"
#include "scores/record_editing.h"
#include "scores/record_repairs.h"
#include "scores/record_tidying.h"
#include "scores/record_transfer.h"
#include "tests/scores/school_scores.h"

namespace ostrel::testing {
namespace {

using namespace scores;
using ::testing::ElementsAre;

using RecordToolsTest = WithScores<OfficeTest>;

TEST_F(RecordToolsTest, MergingFillsOnlyBlanksAndLosesNothing) {
  record({.d_clano = "30101",
          .d_mslt = "4",
          .d_wt1 = "03",
          .d_wt4 = "  /01",
          .d_scou1 = " 50",
          .d_scol4 = " 44",
          .d_scoub1 = " 60"});
  record({.d_clano = "30101", .d_scou1 = " 51", .d_scol1 = " 52"});
  const Stusco last = record({.d_clano = "30101", .d_wt1 = "  /02", .d_scol1 = " 80"});
  for (int copy = 0; copy < 2; ++copy) record({.d_no = "410001", .d_clano = "30101"});
  // The last row survives and the two before it are folded in, nearest first: its blank d_scou1
  // takes 51, not the older 50. The halves of a credit text are filled separately, so "03" and "
  // /02" become "03/02". The pair of 410001 lies outside the prefix and is not counted.
  EXPECT_EQ(merge_repeated_rows(store, "5"), 2);
  const Stusco row = fresh(last);
  EXPECT_THAT((std::vector<Text>{row.d_mslt, row.d_wt1, row.d_scou1, row.d_scol1, row.d_scoub1, row.d_wt4,
                                 row.d_scol4}),
              ElementsAre("4", "03/02", " 51", " 80", " 60", "  /01", " 44"));
}

TEST_F(RecordToolsTest, TidyingKeepsWhatWasEarnedOrLocked) {
  // Expected texts list d_wt1, d_scou1, d_scol1, d_scoub1 and d_scot1. A half of the credits
  // survives if a score stands behind it, or if d_mslt is "4". Fractions are cut, not rounded
  // (85.5 gives 85), numbers are padded to three places, and texts with a leading B stay as they
  // are.
  const std::vector<std::pair<Stusco, std::string>> cases{
      {{.d_wt1 = "02/02", .d_scou1 = "85"}, "02/| 85|||"},
      {{.d_wt1 = "02/02", .d_scol1 = "100.5"}, "  /02||100||"},
      {{.d_wt1 = "02/02"}, "||||"},
      {{.d_wt1 = "02", .d_scou1 = "0", .d_scol1 = "0", .d_scot1 = "85.5"}, "02|  0||| 85"},
      {{.d_mslt = "4", .d_wt1 = "02/02"}, "02/02||||"},
      {{.d_wt1 = "02/02", .d_scoub1 = "60"}, "02/||| 60|"},
      {{.d_wt1 = "02/02", .d_scoub1 = "0"}, "||||"},
      {{.d_scou1 = "B5", .d_scot1 = "B100"}, "|B5|||B100"}};
  for (auto [row, expected] : cases) {
    row.d_clano = "30101";
    const Stusco first = record(row);
    for (int copy = 0; copy < 2; ++copy) record({.d_clano = "30101"});
    // The two blank copies are what is counted. The first row remains even when tidying empties
    // it.
    EXPECT_EQ(tidy_score_records(store), 2);
    row = fresh(first);
    EXPECT_EQ(fmt::format("{}|{}|{}|{}|{}", row.d_wt1, row.d_scou1, row.d_scol1, row.d_scoub1, row.d_scot1),
              expected);
    // Leaves the table empty, so that rows of this case cannot change the count of the next.
    store.remove(row);
  }
}

TEST_F(RecordToolsTest, RepairsCountTheCellsTheyChange) {
  record({.d_clano = "30101",
          .d_wt1 = "  /",
          .d_wt2 = "02/",
          .d_scou1 = " -1",
          .d_scou2 = "  0",
          .d_scol1 = " 59",
          .d_grasco = " 70"});
  record({.d_clano = "A2", .d_scou1 = "0", .d_scol1 = " 59"});
  record({.d_clano = "A4", .d_scou1 = " 80", .d_scol3 = " 81", .d_scot1 = " 80"});
  record({.d_no = "410001", .d_clano = "A4", .d_scou1 = " 50", .d_grasco = " 70"});
  // A preview counts the cells without changing them, so apply() still finds the same one; the
  // second preview shows that it is gone.
  EXPECT_EQ(negative_scores(store).preview().count(), 1);
  EXPECT_EQ(negative_scores(store).apply(), 1);
  EXPECT_EQ(negative_scores(store).preview().count(), 0);
  // Blanks the "0" of A2 but not the "  0" of 30101, because a zero in an ordinary course is a
  // real score.
  EXPECT_EQ(zero_aggregate_scores(store).apply(), 1);
  EXPECT_EQ(empty_credit_texts(store).apply(), 1);
  EXPECT_EQ(group_activity_scores(store, "5").apply(), 2);
  // Raises the 59 of 30101 to 60. The 59 of the aggregate A2 is not counted, and the zero in
  // d_scou2 is not raised.
  EXPECT_EQ(failing_scores(store, "5").apply(), 1);
  EXPECT_EQ(clear_graduation_scores(store, "5"), 1);
  EXPECT_EQ(row_of("30101").d_scou2 + row_of("30101").d_scol1, "  0 60");

  store.from<Corse>().set(&Corse::cr_mlslt, 2);
  reset_course_types(store);
  // The course takes the type 2 from its definition, while the aggregate gets 1.
  EXPECT_EQ(row_of("30101").d_mslt + row_of("A2").d_mslt, "21");
}

TEST_F(RecordToolsTest, OnlyMarkedTrainingCoursesGo) {
  // Define the courses before record() runs, which would otherwise add definitions named after
  // their codes. ZZZ02 lacks the mark, ZZZ03 has another kind of name, and A3 is an aggregate, so
  // ZZZ01 alone qualifies.
  add(Corse{.cr_mark = "X", .cr_no = "ZZZ01", .cr_name = "體育I"});
  add(Corse{.cr_no = "ZZZ02", .cr_name = "軍訓I"});
  add(Corse{.cr_mark = "X", .cr_no = "ZZZ03", .cr_name = "國文"});
  add(Corse{.cr_mark = "X", .cr_no = "A3", .cr_name = "體育"});
  for (const char* code : {"ZZZ01", "ZZZ02", "ZZZ03", "A3"}) record({.d_clano = code});
  record({.d_no = "410001", .d_clano = "ZZZ01"});
  EXPECT_EQ(remove_marked_courses(training_courses(store), "5"), 1);
  EXPECT_THAT(codes_of(), ElementsAre("A3", "ZZZ02", "ZZZ03"));
}

TEST_F(RecordToolsTest, OnlyHigherScoresGoBackToTheirOwnTerm) {
  take("30101", 5, {"50", "-1", "70"}, "14301112");
  take("30101", 5, {"50"}, "15301211");
  for (const char* number : {"510001", "510002", "510003"})
    record({.d_no = number, .d_clano = "30101", .d_scou1 = " 99", .d_scol1 = " 70"});
  EXPECT_EQ(write_back_scores(store, "5", 115, 0), 0);
  // 510001 rises from 50 to the 70 of d_scol1; the 99 of d_scou1 belongs to another term. 510002
  // keeps -1, and for 510003 an equal 70 is no gain.
  EXPECT_EQ(write_back_scores(store, "5", 115, 2), 1);
  EXPECT_EQ(scores_of("30101", 5, "14301112"), "70 -1 70");
  EXPECT_EQ(store.from<Sltcor>().first()->ord, 99);
}

TEST_F(RecordToolsTest, EachRowIsConvertedOnceAndNeverToABlank) {
  add(Tconvert{.old = "30101", .new_ = "30102"});
  add(Tconvert{.old = "30102", .new_ = "30103"});
  add(Tconvert{.old = "30109"});
  add(Scou{.sc_no = home_class, .sc_stno = pupil});
  for (const char* number : {pupil, "510002"})
    for (const char* code : {"30101", "30109"}) record({.d_no = number, .d_clano = code});

  EXPECT_THROW(convert_course_codes(office, {.one_class = true}), Failure);
  EXPECT_EQ(convert_course_codes(office, {.one_class = true, .class_code = home_class}), 1);
  // 30101 stops at 30102 although 30102 has an entry of its own: a converted row is not looked up
  // again. 30109 stays because its replacement is blank.
  EXPECT_THAT(codes_of(), ElementsAre("30102", "30109"));
  EXPECT_EQ(convert_course_codes(office, {.department = "302"}), 1);  // the one without a registry row
  EXPECT_THAT(codes_of("510002"), ElementsAre("30102", "30109"));
  EXPECT_EQ(remove_course_codes(office, {.cohort = "4"}), 0);
  // Removal goes by the old codes alone, so 30109 goes too despite its blank replacement: two rows
  // for each of two students.
  EXPECT_EQ(remove_course_codes(office, {}), 4);
}

TEST_F(RecordToolsTest, PlannedCreditsStopAtTheSemesterAndAskBeforeReplacing) {
  add(Corse{.cr_no = "30101", .cr_wt1 = "02/02", .cr_wt2 = "02/02"});
  add(Corse{.cr_no = "30102", .cr_wt2 = "  /02"});
  record({.d_clano = "30101", .d_wt1 = "03/03"});
  clerk.will_say_no();
  // The refusal keeps the pupil's "03/03" in the first year. The second year is filled up to its
  // first semester, giving "02/", and 30102 gets no row because its credits start one semester
  // later.
  load_planned_credits(office, pupil, {2, Semester::first}, "");
  EXPECT_EQ(row_of("30101").d_wt1 + row_of("30101").d_wt2, "03/0302/");
  EXPECT_THAT(codes_of(), ElementsAre("30101", "A1", "A2", "A3", "A4", "A5", "A6", "A7"));

  record({.d_no = "510002", .d_clano = "A1", .d_wt1 = "30/30", .d_scou1 = " 80"});
  paste_credit_pattern(store, pupil, "510002");
  EXPECT_EQ(row_of("30101", "510002").d_wt1, "03/03");
  // The credits are overwritten even by a blank, here from the pupil's A1, but the score of 80 is
  // left alone.
  EXPECT_EQ(row_of("A1", "510002").d_wt1 + row_of("A1", "510002").d_scou1, " 80");
}

TEST_F(RecordToolsTest, AnEarlierRecordIsTakenOverUpToASemester) {
  add(Studata{.st_no = "410001", .st_yr1 = "13", .st_yr2 = "14", .st_yr3 = "15"});
  record({.d_no = "410001",
          .d_clano = "30101",
          .d_wt1 = "02/",
          .d_wt2 = "03/03",
          .d_scou1 = " 61",
          .d_scou2 = " 63",
          .d_scol2 = " 64"});
  record({.d_no = "410001", .d_clano = "30102", .d_wt1 = "02/02", .d_scol2 = " 70"});
  record({.d_clano = "30101", .d_wt2 = "01/01", .d_scol1 = " 11", .d_scol2 = " 12"});
  // Up to the limit the earlier record wins even with a blank, so the pupil's 11 disappears.
  // Beyond it the pupil's own values stay: "03/03" and "01/01" join to "03/01", and the 12
  // survives. 30102 is not taken over, as its one score lies after the limit.
  take_over_record(store, earlier_record(store, "410001"), pupil, {2, Semester::first});
  const Stusco row = row_of("30101");
  EXPECT_THAT((std::vector<Text>{row.d_wt1, row.d_wt2, row.d_scou1, row.d_scol1, row.d_scou2, row.d_scol2}),
              ElementsAre("02/", "03/01", " 61", "", " 63", " 12"));
  EXPECT_EQ(codes_of().size(), 1);
  EXPECT_EQ(fresh(students[0]).st_yr2 + fresh(students[0]).st_yr3, "14");
}

TEST_F(RecordToolsTest, AnotherInstallationIsAStoreOrTableFiles) {
  const TempFolder files, database;
  const Stusco theirs{.d_no = "410001", .d_clano = "30177", .d_scou1 = " 61"};
  const Corse course{.cr_no = "30177", .cr_name = "製圖"};
  tell_losses(clerk, write_dbf(std::vector{theirs}, files / "STUSCO.DBF"));
  // Scores without the course table are refused. The file names differ in case on purpose, and
  // both are found.
  EXPECT_THROW(earlier_record(files.path(), "410001"), Failure);
  tell_losses(clerk, write_dbf(std::vector{course}, files / "corse.dbf"));
  {
    // The inner scope closes this store before its folder is read as a source.
    Store other((database / "ostrel.db").string(), catalog());
    other.insert(theirs);
    other.insert(course);
  }
  for (const TempFolder* source : {&files, &database}) {
    // Clears the scores of the previous pass but keeps the course it brought, so the count of 1
    // also shows that a known course is not added twice.
    store.from<Stusco>().remove();
    take_over_record(store, earlier_record(source->path(), "410001"), pupil, {});
    EXPECT_EQ(row_of("30177").d_scou1, " 61");
    EXPECT_EQ(store.where(&Corse::cr_name, "製圖").count(), 1);
  }
}

}  // namespace
}  // namespace ostrel::testing
