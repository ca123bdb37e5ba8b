/*
 * Follows makeup examination rows from the file of failed credits into Beditsco, back to the
 * course selections, and out to the printed lists and the notice. Each step has to find the right
 * student by number, since the seats in the two places may differ. The tests give such rows
 * conflicting seats and compare what the store or the workbook then holds.
 */
#include "credits/makeup_results.h"

#include "platform/files/dbf_rows.h"
#include "tests/credits/credits_test.h"

namespace ostrel::credits {
namespace {

using MakeupResultsTest = CreditsTest;

TEST_F(MakeupResultsTest, TheFillKnowsCandidatesByNumberWhateverTheirSeats) {
  EXPECT_THAT([&] { fill_makeup_rows(office); }, testing::FailsSaying("NTGSCO_B.dbf"));
  // This row is already scored under seat 09, while the file will say 01. A fill that matched by
  // seat would add the student again or lose the 70.
  add(Beditsco{
      .cr_no = "301A1", .cl_no = home.cl_no, .sc_stno = "1", .sc_clno = "09", .osco = 30, .sco = 70});
  const auto candidate = [](Text code, Text course, Text student) {
    return NtgscoB{.cl_no = code,
                   .cr_no = course,
                   .cr_na = "機械製圖與實習",
                   .st_no = student,
                   .sc_clno = "09",
                   .sco = 45};
  };
  // Of these five only the second becomes a new row: the first is known, the third repeats it, and
  // course A1 and class 15301312 are not taken.
  std::vector rows{candidate(home.cl_no, "301A1", "1"), candidate(home.cl_no, "301A1", "2"),
                   candidate(home.cl_no, "301A1", "2"), candidate(home.cl_no, "A1", "2"),
                   candidate("15301312", "301A1", "3")};
  rows[0].sc_clno = "01";
  ASSERT_EQ(write_dbf(rows, makeup_file(office, usual_stem(office))), "");
  fill_makeup_rows(office);
  EXPECT_THAT(each_as(store.from<Beditsco>().all(),
                      [](const Beditsco& row) {
                        // The name is cut to six characters, and a new row starts with the score
                        // 0.
                        return fmt::format("{} {} {} {}", row.sc_stno, row.cr_name, row.osco, row.sco);
                      }),
              ElementsAre("1  30 70", "2 機械製圖與實 45 0"));
}

TEST_F(MakeupResultsTest, OnlyAHigherScoreGoesBackAndToTheStudentsOwnRows) {
  const auto selection = [&](Text opening, Text student, Text seat) {
    add(Sltcor{.cl_no = opening,
               .cr_no = "301A1",
               .sc_stno = student,
               .ocl_no = home.cl_no,
               .sc_clno = seat,
               .sco5 = 30});
  };
  // Seat 01 belongs to student 2 here but to every candidate below, so matching by seat would hand
  // over a wrong score.
  selection(home.cl_no, "2", "01");
  selection(home.cl_no, "1", "02");
  selection("153013A1", "1", "17");
  for (const auto& [student, score] : {std::pair("1", 40), {"2", 29}, {"3", 90}})
    add(Beditsco{.cr_no = "301A1",
                 .cl_no = home.cl_no,
                 .sc_stno = student,
                 .sc_clno = "01",
                 .osco = 30,
                 .sco = score});
  // Student 1 rises from 30 to 40 in both openings yet counts once; 29 is below 30, and student 3
  // has no selection.
  EXPECT_EQ(send_back_makeup_scores(store, office.term), 1);
  EXPECT_THAT(each_as(store.from<Sltcor>().all(), [](const Sltcor& row) { return row.sco5.text(); }),
              ElementsAre("30", "40", "40"));
}

TEST_F(MakeupResultsTest, EachClassCourseGetsABlockAndEachCandidateALineOfTheNotice) {
  add(Scotab{.ta_no = home.cl_no, .ta_clno = "301A1", .ta_sr_na = "林美玲"});
  for (int seat = 1; seat <= 31; ++seat) {
    add(Beditsco{.cr_no = seat <= 30 ? "301A1" : "301A2",
                 .cr_name = "國文",
                 .cl_no = home.cl_no,
                 .sc_stno = "310001",
                 .sc_clno = seat_number(seat),
                 .p_name = "王小明",
                 .osco = 45});
  }
  print_makeup_lists(office, {&home, 1});
  const Sheet lists = clerk.workbook().sheet();
  EXPECT_EQ(row_text(lists, 2), "115學年度\n第1學期\n補考名單|【機械三1】\n林美玲 師|科目：國文|成績");
  // Candidates run to the right from column E, so the 30th stands in AH.
  EXPECT_EQ(lists.text("AH3") + lists.text("AH4"), "王小明30");
  EXPECT_THAT(rows_from(lists, 6),
              ElementsAre("115學年度\n第1學期\n補考名單||科目：國文|成績", "|||姓名|王小明", "|||座號|31"));

  print_makeup_notice(office);
  EXPECT_EQ(clerk.workbook().sheet().text("A1"), "本校 115學年度第1學期【補考成績公告單】");
  // The title and the headings take two rows, which puts candidate 31 in row 33.
  EXPECT_EQ(row_text(clerk.workbook().sheet(), 33), "機械三1|310001|31|王小明|國文|45|0");
}

}  // namespace
}  // namespace ostrel::credits
