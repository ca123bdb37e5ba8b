/*
 * Checks the fixed-width texts that go into two certificate work rows, from single score cells up
 * to the tables, workbook and pages made from them. The plain tests give hand-made rows to the
 * averaging code. The two fixtures put student 13001 into a test store, and their built() helpers
 * return the first row computed for that student, so further courses have to be added before
 * built() is called. Blanks in the expected texts matter, because a shifted blank means a shifted
 * column. The last test of each fixture prints its result and has a Python script read the work
 * table.
 */
#include "certificates/score_slots.h"
#include "certificates/tprove.h"
#include "certificates/tprove2.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

using namespace certificates;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A row whose aggregate cells of one area hold these semester scores, grade by grade.
WorkRow area_row(int area, std::vector<const char*> scores) {
  WorkRow row(tprvtmp2_fields());
  // Semesters that were not given become blanks, so the loop can read six entries whatever the
  // caller passed.
  scores.resize(6, "");
  // Grade 1 takes entries 0 and 1, grade 2 entries 2 and 3, grade 3 entries 4 and 5; both scores
  // of a grade share one six-character cell.
  for (int grade = 1; grade <= 3; ++grade)
    row.set(fmt::format("a{}{}", area, grade),
            Text(Text(scores[2 * grade - 2]).padded(3) + Text(scores[2 * grade - 1]).padded(3)));
  return row;
}

TEST(ScoreSlots, SquareRootTimesTenInWholeNumbers) {
  // Results are rounded to the nearest whole number: 10√50 is 70.7 and gives 71, while 10√3 is
  // 17.3 and gives 17.
  for (const auto& [value, root] : {std::pair(0, 0),
                                    {25, 50},
                                    {36, 60},
                                    {50, 71},
                                    {59, 77},
                                    {81, 90},
                                    {100, 100},
                                    {1, 10},
                                    {2, 14},
                                    {3, 17},
                                    {56, 75}})
    EXPECT_EQ(root_times_ten(value), root) << value;
  EXPECT_EQ(rooted(" 36"), " 60");
  EXPECT_EQ(rooted(""), "");
  // Like a blank, -1 is no score to transform and passes through unchanged.
  EXPECT_EQ(rooted(" -1"), " -1");
  // The leading letter stays while the number changes: 10√75 is 86.6, so 75 becomes 87.
  EXPECT_EQ(rooted("B75"), "B87");
  // B100 needs four characters and a slot has three, so the letter is given up and the number
  // kept.
  EXPECT_EQ(score_slot("B100"), "100");
  EXPECT_EQ(score_slot("B75"), "B75");
  EXPECT_EQ(score_slot(" 85"), " 85");
}

TEST(AreaScores, TheExamplesWorkedByHand) {
  // The four scores add up to 332. avg4sems_r divides by the five semesters asked for, and 66.4 is
  // shown as 66; avg4sems divides by the four semesters that have a score, which gives 83.0.
  const AreaScores conduct(area_row(2, {" 80", " 82", "", " 84", " 86"}), 2, 5);
  EXPECT_EQ(conduct.avg4sems_r(), "66");
  EXPECT_EQ(conduct.avg4gra1(), "3");
  EXPECT_EQ(conduct.avg4sems(), "83.0");
  // This is a mean of grade points, not of scores, which would be 74.4; points of 4, 3, 2, 1 and 0
  // average to 2.00.
  EXPECT_EQ(AreaScores(area_row(3, {" 90", " 85", " 78", " 60", " 59"}), 3, 5).avg4gra(), "2.00");
  // The blank third semester still counts in the divisor: 328 / 5 = 65.60. With 82 filled in, it
  // is 410 / 5 = 82.00.
  EXPECT_EQ(AreaScores(area_row(1, {" 80", " 81", "", " 83", " 84"}), 1, 5).avg4sems_r(5, 2), "65.60");
  EXPECT_EQ(AreaScores(area_row(1, {" 80", " 81", " 82", " 83", " 84"}), 1, 5).avg4sems_r(5, 2), "82.00");
  // The arguments are a width and a number of decimals. 100.00 would take six characters, so one
  // decimal is dropped to fit five; the four-character mean on the next line loses its decimal
  // altogether.
  EXPECT_EQ(AreaScores(area_row(1, {"100", "100", "100", "100"}), 1, 4).avg4sems_r(5, 2), "100.0");
  EXPECT_EQ(AreaScores(area_row(1, {"100", "100", "100", "100"}), 1, 4).avg4sems(), " 100");
}

TEST(AreaScores, AnAreaWithoutScoresLeavesTheMeansBlank) {
  // -1 counts as no score, so the means over existing scores have nothing to divide by and stay
  // blank, whereas the mean over a fixed six semesters gives 0.
  const AreaScores none(area_row(4, {"", " -1"}), 4, 6);
  EXPECT_EQ(none.avg4sems(), "");
  EXPECT_EQ(none.avg4gra(), "");
  EXPECT_EQ(none.avg4gra1(), "");
  EXPECT_EQ(none.avg4sems_r(), "0");
}

class Tprove2Test : public OfficeTest {
 protected:
  Tprove2Test() {
    // Through st_entno3 below, this row makes 50 the student's pass mark for grade 2; the credit
    // totals for 30103 depend on it.
    add(Ent2{.et_num = "B", .et_sco2 = 50});
    // The code ends in 2, unlike the one in TproveTest, and the row is expected to carry this code
    // even when five semesters are asked for.
    add(Class{.cl_no = "15301312", .cl_name = "機械三1", .cl_exp = "普通班"});
    add(Studata{.st_no = student,
                .st_year = "13",
                .st_dept = "301",
                .st_grade = "3",
                .st_class = "1",
                .st_clno = "07",
                .st_entno3 = "B",
                .st_ordu3 = " 2",
                .st_ordl3 = " 3",
                .st_numu3 = "40",
                .st_numl3 = "41"});
    add(Perdata{.p_no = student, .p_name = "王小明"});
  }

  // Fills the credits and scores of one grade and leaves the other grades at their defaults. There
  // is no parameter for a second-semester make-up score.
  void course(const char* code, const char* type, int grade, const char* credits, const char* first,
              const char* first_make_up, const char* second) {
    Stusco row{.d_no = student, .d_clano = code, .d_mslt = type};
    row.credit_text(grade) = credits;
    row.score(grade, Semester::first) = first;
    row.retake_score(grade, Semester::first) = first_make_up;
    row.score(grade, Semester::second) = second;
    add(row);
  }

  // Replaces any student number in the options, so the first row belongs to the fixture's student.
  // at(0) throws if no row was built, which fails the test.
  WorkRow built(TranscriptOptions options = {}) {
    options.choice.number = student;
    return build_tprvtmp2(office, options).at(0);
  }

  // Declared last, yet initialised before the constructor body runs, so the rows added there can
  // use it.
  const Text student = "13001";
};

TEST_F(Tprove2Test, AnOddNumberOfSemestersEndsInTheFirst) {
  course("30101", "1", 3, "03/03", " 70", "", " 80");
  course("30102", "1", 1, "30/28", " 70", "", " 70");
  course("30103", "4", 2, "29/30", " 50", "", " 55");
  const WorkRow row = built({.semesters = 5});
  // Course, type, credits and first score are followed by blanks: the 03 and 80 of the second half
  // belong to the sixth semester, which was not asked for.
  EXPECT_EQ(row.padded("cr_data013"), "30101103 70           0 ");
  EXPECT_EQ(row.padded("gwt1"), "3028");
  // Running totals, three characters each: 30, then 30 + 28 = 58. Grade 2 goes on with 58 + 29 =
  // 87 and 87 + 30 = 117, and grade 3 with 117 + 3 = 120.
  EXPECT_EQ(row.padded("awt1"), " 30 58");
  // A certified course earns only by a score; grade 2's mark is 50.
  EXPECT_EQ(row.padded("gwt2"), "2930");
  EXPECT_EQ(row.padded("awt2"), " 87117");
  EXPECT_EQ(row.padded("gwt3"), " 3  ");
  EXPECT_EQ(row.padded("awt3"), "120   ");
  EXPECT_EQ(row.text("st_ordu3"), " 2");
  EXPECT_TRUE(row.text("st_ordL3").blank());
  EXPECT_EQ(row.text("cl_no"), "15301312");
  EXPECT_EQ(row.text("cl_exp"), "普通班");
}

TEST_F(Tprove2Test, FourSemestersWriteNothingOfGrade3) {
  course("30101", "1", 3, "03/03", " 70", "", " 80");
  // An aggregate score in grade 3, so that a13 is blank because of the semester limit and not for
  // lack of data.
  add(Stusco{.d_no = student, .d_clano = "A1", .d_scou3 = " 70"});
  const WorkRow row = built({.semesters = 4});
  EXPECT_TRUE(row.text("cr_data013").blank());
  EXPECT_TRUE(row.text("a13").blank());
  EXPECT_TRUE(row.text("gwt3").blank());
}

TEST_F(Tprove2Test, EachGradeNumbersItsOwnSlotsAndALoneSlashTakesOne) {
  // Field names end in a two-digit slot and the grade. 30102 has no credits in grade 1, so
  // cr_data021 stays blank; in grade 2 the lone slash of 30101 takes slot 01 and moves 30102 to
  // slot 02.
  add(Stusco{.d_no = student, .d_clano = "30101", .d_mslt = "1", .d_wt1 = "02/02", .d_wt2 = "  /  "});
  add(Stusco{.d_no = student, .d_clano = "30102", .d_mslt = "2", .d_wt2 = "03/03", .d_wt3 = ""});
  const WorkRow row = built({.semesters = 6});
  EXPECT_EQ(row.padded("cr_data011"), "30101102      02      0 ");
  EXPECT_TRUE(row.text("cr_data021").blank());
  EXPECT_EQ(row.padded("cr_data012"), "301011                0 ");
  EXPECT_EQ(row.padded("cr_data022"), "30102203      03      0 ");
  EXPECT_TRUE(row.text("cr_data013").blank());
}

TEST_F(Tprove2Test, SquareRootModeTransformsScoresAndTheirPasses) {
  course("30101", "1", 1, "02/02", " 36", "", " 35");
  add(Stusco{.d_no = student, .d_clano = "A1", .d_scou1 = " 58", .d_scoub1 = " 61"});
  const WorkRow plain = built();
  EXPECT_EQ(plain.padded("a11"), " 61   ");
  // Neither 36 nor 35 earns its credits. Their roots are 60 and 59, so in root mode the first
  // semester earns 2 and the second still nothing.
  EXPECT_TRUE(plain.text("gwt1").blank());
  const WorkRow rooted_row = built({.square_root = true});
  EXPECT_EQ(rooted_row.padded("cr_data011"), "30101102 60   02 59   0 ");
  // This is the root of the first score: 10√58 gives 76, whereas the make-up score 61, shown in
  // plain mode, would give 78.
  EXPECT_EQ(rooted_row.padded("a11"), " 76   ");
  EXPECT_EQ(rooted_row.padded("gwt1"), " 2  ");  // 10√35 is 59
}

TEST_F(Tprove2Test, TheWorkTableAndTheWorkbook) {
  course("30101", "1", 1, "02/02", " 80", "", " 70");
  add(Stusco{.d_no = student,
             .d_clano = "A1",
             .d_scou1 = " 80",
             .d_scou2 = " 82",
             .d_scou3 = " 84",
             .d_scol1 = " 81",
             .d_scol2 = " 83"});
  // No number of semesters is given, and the title below shows five, so the mean is (80 + 81 + 82
  // + 83 + 84) / 5 = 82.00.
  print_tprove2(
      office,
      {.choice = {.number = student}, .recount = true, .output = TranscriptOptions::Output::workbook});
  const Workbook book = clerk.workbook();
  EXPECT_THAT(book.sheet_names(), ElementsAre("機械三1"));
  EXPECT_EQ(book.sheet().text(1, 1), "一佰十五學年度五學期四技二專推薦成績  <機械三1 >");
  EXPECT_EQ(book.sheet().text(3, 1), "13001");
  EXPECT_EQ(book.sheet().text(3, 4), " 80");
  EXPECT_EQ(book.sheet().text(3, 14), " 2/40");
  EXPECT_EQ(book.sheet().text(3, 16), "82.00");

  // Strict decoding stops the script on bytes that are not valid cp950, and a failed assert ends
  // Python with a non-zero status, which is what the test looks at. The relative path works
  // because the command first changes into app_root.
  write_bytes(office.app_root / "check.py", R"(
import dbfread
table = dbfread.DBF('data/tprvtmp2.dbf', encoding='cp950', char_decode_errors='strict', lowernames=True)
assert len(table.field_names) == 179, len(table.field_names)
row = list(table)[0]
assert row['p_name'] == '王小明' and row['cl_name'] == '機械三1' and row['avg_a1'] == '82.00', row
)");
  EXPECT_EQ(
      std::system(fmt::format("cd '{}' && /usr/bin/python3 check.py", office.app_root.string()).c_str()), 0);

  print_tprove2(office, {});
  // One printout after two runs: the workbook run printed nothing.
  ASSERT_EQ(clerk.printouts.size(), 1U);
  EXPECT_TRUE(clerk.printouts[0].first.page(1).unknown_names.empty())
      << fmt::format("{}", fmt::join(clerk.printouts[0].first.page(1).unknown_names, " "));
}

class TproveTest : public OfficeTest {
 protected:
  TproveTest() {
    add(Class{.cl_no = "15301311", .cl_name = "機械三1"});
    add(Studata{.st_no = student,
                .st_year = "13",
                .st_dept = "301",
                .st_grade = "3",
                .st_class = "1",
                .st_clno = "07",
                .st_ordu3 = " 2",
                .st_ordl3 = " 3",
                .st_numu3 = "40",
                .st_numl3 = "41",
                .st_ord = "12"});
    add(Perdata{.p_no = student, .p_name = "王小明"});
    // A failed first semester made up, a blank one made up, a failed one not made up, a locked year score.
    add(Stusco{.d_no = student,
               .d_clano = "30101",
               .d_wt1 = "03/03",
               .d_wt2 = "  /02",
               .d_wt3 = "02/02",
               .d_scou1 = " 45",
               .d_scou3 = " 70",
               .d_scol1 = " 65",
               .d_scol2 = " 45",
               .d_scol3 = " 71",
               .d_scoub1 = " 62",
               .d_scoub2 = " 58",
               .d_scolb1 = " 80",
               .d_scolb2 = " 40",
               .d_scot1 = " 58",
               .d_scot2 = "B75",
               .d_scot3 = " 72"});
    add(Stusco{.d_no = student,
               .d_clano = "A1",
               .d_scou1 = " 70",
               .d_scou2 = " 72",
               .d_scou3 = " 74",
               .d_scol1 = " 71",
               .d_scol2 = " 73",
               .d_scol3 = " 75"});
    add(Stusco{.d_no = student,
               .d_clano = "A2",
               .d_scou1 = " 80",
               .d_scou3 = " 86",
               .d_scol1 = " 82",
               .d_scol2 = " 84",
               .d_scot1 = " 81"});
    add(Stusco{.d_no = student,
               .d_clano = "A3",
               .d_scou1 = " 90",
               .d_scou2 = " 78",
               .d_scou3 = " 59",
               .d_scol1 = " 85",
               .d_scol2 = " 60"});
  }

  WorkRow built(TranscriptOptions options) {
    options.choice.number = student;
    return build_tprvtmp(office, options).at(0);
  }

  const Text student = "13001";
};

TEST_F(TproveTest, CourseTextsFollowTheNumberOfSemesters) {
  // After the course number, eleven characters belong to each grade: credits, then first, second
  // and year score. 62 replaces the failed 45, the passed 65 stays although 80 is on file, and
  // grade 2's second score stays 45 because its make-up is 40.
  EXPECT_EQ(built({.semesters = 6, .make_ups = true}).padded("cr_data01"),
            "3010103 62 65 5802 58 45B7502 70 71 72");
  EXPECT_EQ(built({.semesters = 6}).padded("cr_data01"), "3010103 45 65 5802    45B7502 70 71 72");
  // With five semesters, grade 3 keeps its credits and first score, but the year score goes blank
  // together with the second.
  EXPECT_EQ(built({.semesters = 5, .make_ups = true}).padded("cr_data01"),
            "3010103 62 65 5802 58 45B7502 70      ");
  EXPECT_EQ(built({.semesters = 4}).text("cr_data01"), "3010103 45 65 5802    45B75");
  // The root of a locked score keeps its lock; make-ups are put in place first.
  EXPECT_EQ(built({.semesters = 6, .square_root = true, .make_ups = true}).padded("cr_data01"),
            "3010103 79 81 7602 76 67B8702 84 84 85");
}

TEST_F(TproveTest, AggregateCellsAndTheAveragesOfFiveSemesters) {
  // Area 1 leaves out the sixth semester's 75: 360 / 5 = 72.0, where all six would give 72.5. Area
  // 2 gives 332 / 5 = 66.4, shown as 66, and area 3 gives 372 / 5 = 74.4, shown as 74.
  const WorkRow row = built({.semesters = 5});
  EXPECT_EQ(row.padded("a21"), " 80 82 81");
  EXPECT_EQ(row.padded("a22"), "    84   ");
  EXPECT_EQ(row.padded("a23"), " 86      ");
  EXPECT_EQ(row.text("avg_a1"), "72.0");
  EXPECT_EQ(row.text("avg_a2"), "66");
  EXPECT_EQ(row.text("avg_a2L"), "3");
  EXPECT_EQ(row.text("avg_a3"), "74");
  EXPECT_EQ(row.text("avg_a3L"), "2.00");
  EXPECT_EQ(row.text("avg_a4"), "0");
  EXPECT_TRUE(row.text("avg_a4L").blank());
  EXPECT_EQ(row.text("st_ordu3"), " 2");
  EXPECT_TRUE(row.text("st_ordL3").blank());
  EXPECT_EQ(row.text("avg_a1p"), "12");
  EXPECT_EQ(row.text("cl_name"), "機械三1");
  EXPECT_TRUE(built({.semesters = 4}).text("a13").blank());
  EXPECT_EQ(built({.semesters = 6, .square_root = true}).padded("a23"), " 93      ");
}

TEST_F(TproveTest, ThirtyTwoCoursesAreWrittenAndTheWorkTableIsReadBack) {
  // The fixture's 30101 takes slot 01, so these courses start at slot 02 and 40031 lands in slot
  // 32; 40032 is the thirty-third course.
  for (int number = 1; number <= 32; ++number)
    add(Stusco{.d_no = student, .d_clano = Text(fmt::format("4{:04}", number)), .d_wt1 = "01/01"});
  print_tprove(
      office,
      {.choice = {.number = student}, .recount = true, .output = TranscriptOptions::Output::continuous});
  write_bytes(office.app_root / "check.py", R"(
import dbfread
table = dbfread.DBF('data/tprvtmp.dbf', encoding='cp950', char_decode_errors='strict', lowernames=True)
assert len(table.field_names) == 110, len(table.field_names)
row = list(table)[0]
assert row['p_name'] == '王小明' and row['cr_data01'].startswith('30101'), row
assert row['cr_data32'].startswith('40031') and row['a21'] == ' 80 82 81', row
)");
  EXPECT_EQ(
      std::system(fmt::format("cd '{}' && /usr/bin/python3 check.py", office.app_root.string()).c_str()), 0);
  // This run asks for no recount and names no student, yet its page must show the same name as the
  // first one.
  print_tprove(office, {.output = TranscriptOptions::Output::laser});
  ASSERT_EQ(clerk.printouts.size(), 2U);
  for (const auto& [printout, destination] : clerk.printouts) {
    EXPECT_TRUE(printout.page(1).unknown_names.empty())
        << fmt::format("{}", fmt::join(printout.page(1).unknown_names, " "));
    EXPECT_THAT(printout.texts(1), ::testing::Contains("王小明"));
  }
}

}  // namespace
}  // namespace ostrel::testing
