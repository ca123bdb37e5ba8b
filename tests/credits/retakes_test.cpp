/*
 * Takes failed courses through the whole retake procedure: marking them as chosen and paid,
 * billing, counting demand, opening classes, placing students, moving scores and printing rosters.
 * The failed courses are Ntgsco rows, in a file or just in memory, while classes (Recrtab),
 * enrolments (Recrslt) and demand (Recour) live in the store. Several tests repeat a step on
 * purpose, because running it again must not double a row or a count.
 */
#include "credits/fee_summary.h"
#include "credits/retake_classes.h"
#include "credits/retake_enrolment.h"
#include "credits/retake_fees.h"
#include "credits/retake_rosters.h"
#include "credits/retake_scores.h"
#include "platform/files/dbf_rows.h"
#include "tests/credits/credits_test.h"

namespace ostrel::credits {
namespace {

using RetakesTest = CreditsTest;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::ThrowsMessage;

// One value fills both mark and mark1, so a row is by default either chosen and paid or neither;
// tests that need the mixed cases reset one of them afterwards.
Ntgsco failed(Text student, Text course, Text ul = "1", int marks = 0) {
  return {.cr_no = course,
          .cr_na = "國文",
          .cr_kind = "-",
          .d_wt = 3,
          .st_no = student,
          .mark = marks,
          .mark1 = marks,
          .grade = "1",
          .ul = ul};
}

TEST_F(RetakesTest, TwoPCsMarkOneFileWithoutLosingAMark) {
  ASSERT_EQ(write_dbf(std::vector{failed("2", "A"), failed("1", "A")}, failed_file()), "");
  FailedCreditFile here(office, usual_stem(office), Access::shared),
      there(office, usual_stem(office), Access::shared);
  // Both sides read before either one marks. If set_marks wrote back whole rows as read, the
  // second call would erase the first one's marks. Rows come back ordered by student, so theirs[0]
  // is student 1.
  const auto mine = here.read(), theirs = there.read();
  here.set_marks(mine, {&Ntgsco::mark}, true);
  there.set_marks({&theirs[0], 1}, {&Ntgsco::mark1}, true);
  EXPECT_THAT(
      each_as(here.read(), [](const Ntgsco& row) { return row.st_no + row.chosen_word() + row.paid_word(); }),
      ElementsAre("1已選已繳", "2已選"));

  // After a rebuild the rows on the screen are no longer those of the file.
  ASSERT_EQ(write_dbf(std::vector{failed("3", "A"), failed("4", "A")}, failed_file()), "");
  EXPECT_THROW(here.set_marks(mine, {&Ntgsco::mark}, true), Failure);
}

TEST_F(RetakesTest, TheReceiptBillsOneStudentAtThePricesSetOverAsManyPagesAsItTakes) {
  office.settings.set(s_scofee1, 500);
  // Of the 13 rows for 310001, one is not chosen and one not paid, which leaves 11 to bill: 10 on
  // the first page and 1 on the second. Each page carries the receipt three times.
  std::vector<Ntgsco> rows(13, failed("310001", "301A1", "1", 1));
  // This kind is billed at 800 a credit and the other ten courses at the 500 set above, with 3
  // credits each: 15000 + 2400 = 17400.
  rows[0].cr_kind = "實";
  rows[1].mark = 0;
  rows[2].mark1 = 0;
  rows.push_back(failed("310002", "301A1", "1", 1));
  const Printout receipt = fee_receipt(office, rows);
  ASSERT_EQ(receipt.page_count(), 2);
  EXPECT_THAT(receipt.texts(1), Contains("301A1").Times(3 * 10));
  EXPECT_THAT(receipt.texts(2), Contains("301A1").Times(3 * 1));
  EXPECT_THAT(receipt.texts(2), Contains("新臺幣 17400 元整").Times(3));  // 30 × 500 + 3 × 800
  // The sum and the signatures stand once, on the last page.
  EXPECT_THAT(receipt.texts(1), Not(Contains(HasSubstr("新臺幣"))));
  EXPECT_THAT(receipt.texts(1), Not(Contains("校長：")));
  EXPECT_THAT(receipt.texts(2), Contains("校長：").Times(3));
  for (const Printout& each : {receipt, retakes_by_student(office, rows), retakes_by_class(office, rows)})
    EXPECT_THAT(each.page(1).unknown_names, IsEmpty());
  // Chosen but unpaid is no fee either.
  EXPECT_THAT(
      [&] {
        // The first row decides whose receipt it is. The paid row of 310002 therefore does not
        // help, and the message names 310001.
        fee_receipt(office, std::vector{rows[2], rows.back()});
      },
      ThrowsMessage<NothingFound>("找不到學號310001  已選修並已繳費的科目。"));

  using enum RetakeRows;
  // Each choice looks at one mark only: the row that is paid but not chosen still counts among the
  // 13 paid.
  for (const auto& [which, count] :
       {std::pair(chosen, 13), {not_chosen, 1}, {paid, 13}, {unpaid, 1}, {all, 14}})
    EXPECT_EQ(std::ssize(narrowed(rows, which)), count);
}

TEST_F(RetakesTest, ACourseFailedInTwoHalvesOfTheYearIsTwoDistinctLines) {
  std::vector rows{failed("310001", "301A1", "1"), failed("310001", "301A1", "2")};
  rows.push_back(failed("310001", "301A1", "1"));
  rows.back().grade = "2";
  for (const Printout& each : {retakes_by_student(office, rows), retakes_by_class(office, rows)}) {
    EXPECT_THAT(each.texts(1), Contains("學期"));
    for (const char* term : {"1上", "1下", "2上"}) EXPECT_THAT(each.texts(1), Contains(term).Times(1));
  }
}

TEST_F(RetakesTest, DemandIsCountedForTheRowsShownAndNeverDoubled) {
  add(Recour{.cr_name = "國文", .grade = "1", .ul = "2", .rcnt = 7});
  add(Recour{.cr_name = "舊課", .grade = "1", .ul = "1", .d_wt = 2, .rcnt = 7});
  const std::vector rows{failed("1", "301A1", "1", 1), failed("2", "401A1"), failed("2", "401A1", "2")};
  const auto demand = [&](bool only_paid) {
    // The filter limits which lines are recounted. 國文 of ul 2 lies outside it and keeps its 7,
    // while 舊課 is inside with no failed row left and drops to 0.
    compute_demand(store, rows, only_paid, [](const Recour& row) { return row.ul == "1"; });
    return each_as(store.from<Recour>().all(), [](const Recour& row) {
      return fmt::format("{}{} {} {}", row.cr_name, row.ul, row.d_wt, row.rcnt);
    });
  };
  EXPECT_THAT(demand(true), ElementsAre("國文2 3 7", "舊課1 2 0", "國文1 3 1"));
  // The count starts afresh, giving 2 and not 1 + 2. Codes 301A1 and 401A1 share one line because
  // name, grade and ul agree.
  EXPECT_THAT(demand(false), ElementsAre("國文2 3 7", "舊課1 2 0", "國文1 3 2"));
}

TEST_F(RetakesTest, ACodeIsNeverGivenTwiceAndNoneBeyond999) {
  add(Recrtab{.r_no = "14500"});
  EXPECT_EQ(next_retake_code(store, office.term), "15001");
  // A code that stands only in an enrolment is taken too, so the next one is 15998. The 14500 of
  // another year has no influence.
  add(Recrslt{.r_no = "15997"});
  // The third class finds no code, but the two opened before the failure remain.
  EXPECT_THAT([&] { open_retake_classes(store, office.term, std::vector<Recour>(3)); },
              testing::FailsSaying("999"));
  EXPECT_THAT(each_as(retake_classes(store, office.term).all(), &Recrtab::r_no),
              ElementsAre("15998", "15999"));
  EXPECT_THROW(next_retake_code(store, office.term), Failure);
}

TEST_F(RetakesTest, PlacingTwiceAddsNothing) {
  const std::vector classes{add(Recrtab{.r_no = "15001", .cr_name = "國文", .grade = "1", .ul = "1"}),
                            add(Recrtab{.r_no = "15002", .cr_name = "國文", .grade = "1", .ul = "1"})};
  const std::vector rows{failed("1", "301A1"), failed("1", "301A1"), failed("2", "401A1"),
                         failed("2", "401A1", "2")};
  // Each student enters both classes once, 2 × 2 = 4, despite the repeated row. The row of ul 2
  // matches neither class.
  EXPECT_EQ(place_by_subject(store, classes, rows), 4);
  EXPECT_EQ(place_by_subject(store, classes, rows), 0);
  // Placing in a named class does not compare the subject half, so the ul 2 row gets in here and
  // the count of that class becomes 3.
  EXPECT_EQ(place_in_class(store, classes[0], rows), 1);
  count_enrolments(store, office.term);
  EXPECT_EQ(fresh(classes[0]).rcnt, 3);
  EXPECT_EQ(fresh(classes[1]).rcnt, 2);
}

TEST_F(RetakesTest, ScoresGoToTheirCellsAndANewRowNeedsAYes) {
  add(Recrtab{.r_no = "15001", .d_wt = 3});
  const Stusco known =
      add(Stusco{.d_no = "1", .d_clano = "301A1", .d_scou2 = " 45", .d_scoub2 = "100", .d_scolb2 = " 70"});
  const auto enrol = [&](Text student, Text course, Text grade, Text ul, int score, Text code = "15001") {
    return add(Recrslt{.r_no = code,
                       .sc_stno = student,
                       .cr_no = course,
                       .grade = grade,
                       .ul = ul,
                       .sco = score,
                       .osco = 1});
  };
  const Recrslt first = enrol("1", "301A1", "2", "1", 85);
  const Recrslt unscored = enrol("1", "301A1", "2", "2", 0);
  // The next four cannot be sent: grade 5 and X have no cell, 15002 is not an opened class, and
  // one has no course code. None of them may use up an answer of the clerk.
  enrol("1", "301A1", "5", "1", 70);
  enrol("1", "301A1", "1", "1", 70, "15002");
  enrol("2", "", "1", "1", 70);
  enrol("2", "301A1", "X", "1", 70);
  enrol("3", "301A1", "1", "1", 7);
  enrol("4", "301A1", "1", "2", 70);

  // Only d_scou2 is filled for this kind, so the second half keeps its 1. Taking the best with
  // retakes finds 100 over 45, and 70.
  EXPECT_EQ(load_earlier_scores(store, office.term, EarlierScore::semester), 1);
  EXPECT_EQ(std::pair(fresh(first).osco, fresh(unscored).osco), std::pair(45, 1));
  EXPECT_EQ(load_earlier_scores(store, office.term, EarlierScore::best_with_retake), 2);
  EXPECT_EQ(std::pair(fresh(first).osco, fresh(unscored).osco), std::pair(100, 70));

  clerk.will_answer({Answer::yes, Answer::no, Answer::yes});
  // The two are the known cell and the new row for student 3; the refusal for student 4 writes
  // nothing. The second run counts only what is still to be done and asks again for student 4.
  EXPECT_EQ(send_back_retake_scores(office), 2);
  EXPECT_EQ(send_back_retake_scores(office), 1);
  EXPECT_EQ(clerk.heard().back(), "要在學籍成績檔新增\n【學號：4       科目代碼：301A1】");
  // The new retake score replaces the old one even though 85 is below 100.
  EXPECT_EQ(fresh(known).d_scoub2, " 85");
  EXPECT_THAT(each_as(store.from<Stusco>().all(),
                      [](const Stusco& row) {
                        // An added row takes the 3 credits of the class into the half that was
                        // retaken, and its score is padded to three characters.
                        return fmt::format("{}|{}|{}|{}", row.d_no, row.d_wt1, row.d_scoub1, row.d_scolb1);
                      }),
              ElementsAre("1|||", "3|03/|  7|", "4|  /03|| 70"));
}

TEST_F(RetakesTest, TheTotalsLineNeverCoversAStudent) {
  add_student(1, "王小明");
  add_student(2, "林美玲");
  struct Case {
    int students, on_strip, on_score_sheet;
  };
  // Students start in row 6, so 61 of them end in row 66 and the totals move to 67. With 50 the
  // strip has them in row 56, right below the last student.
  for (const auto& [students, on_strip, on_score_sheet] :
       {Case{50, 56, 66}, {51, 57, 66}, {54, 60, 60}, {60, 66, 66}, {61, 67, 67}}) {
    // A class number for each case keeps the enrolments of earlier cases out of its sheets.
    const Recrtab opened{.r_no = fmt::format("15{:03}", students), .cr_name = "國文"};
    for (int seat = 1; seat <= students; ++seat)
      add(Recrslt{
          .r_no = opened.r_no, .sc_stno = fmt::format("31{:04}", seat), .sc_clno = seat_number(seat)});
    const std::string totals = fmt::format("合計人數： {} 男：  1 女：  1", students);

    print_name_strips(office, {&opened, 1}, "#");
    const Sheet strip = clerk.workbook().sheet("1");
    EXPECT_EQ(row_text(strip, 5), "座號|學號|姓名");
    EXPECT_EQ(row_text(strip, 7), "02|310002|#林美玲");
    EXPECT_EQ(row_text(strip, 5 + students), fmt::format("{0}|3100{0}|{1}", students, "?\?--?\?"));
    EXPECT_EQ(row_text(strip, on_strip), totals);
    print_blank_score_sheets(office, {&opened, 1}, "*");
    EXPECT_EQ(row_text(clerk.workbook().sheet(), 6), "310001|01| 王小明");
    EXPECT_EQ(row_text(clerk.workbook().sheet(), on_score_sheet), totals);
  }
}

}  // namespace
}  // namespace ostrel::credits
