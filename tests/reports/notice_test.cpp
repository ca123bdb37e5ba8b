/*
 * Checks how scores, conduct and rewards are gathered into notices and printed in the different
 * layouts. `enrol` creates a class with one student and sets the semester, so it comes first;
 * `score` then adds rows for the second grade. `gathered` runs the gathering alone and keeps the
 * course slots as text in `slots`, which each call overwrites. `print_notices` goes on to a
 * printout at the clerk.
 */
#include "platform/print/printout.h"
#include "reports/notice/print_notices.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

using namespace reports;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

std::string joined(const auto&... cells) {
  return fmt::format("{}", fmt::join(std::array{cells.view()...}, "|"));
}

class NoticeTest : public OfficeTest {
 protected:
  /// One student in a class of this term.
  void enrol(const char* code) {
    classes = {add(Class{.cl_no = code, .cl_name = "機械二甲"})};
    // The term follows the class code: 15301212 ends in 2 and makes it the second semester.
    office.term.semester = classes[0].cl_no.semester();
    add(Scou{.sc_no = code, .sc_stno = student, .sc_clno = "07", .sc_quit = "Y"});
    add(Perdata{.p_no = student, .p_name = " 游錫堃"});
  }

  void score(const Text& course, const char* credits, const char* first, const char* second = "",
             const char* year = "") {
    // d_scoub2 holds 99 in each row and appears in no expected slot, so reading it in place of
    // `first` would fail the tests.
    add(Stusco{.d_no = student,
               .d_clano = course,
               .d_wt2 = credits,
               .d_scou2 = first,
               .d_scol2 = second,
               .d_scoub2 = " 99",
               .d_scot2 = year});
  }

  Notice gathered(const NoticeContent& content = {}) {
    const Notices notices = notice_gather(office, classes, content);
    slots.clear();
    for (const NoticeSlot& slot : notices.slots)
      slots.push_back(joined(slot.cr_no, slot.w_u, slot.s_u, slot.w_l, slot.s_l, slot.s_t));
    return notices.students.at(0);
  }

  const Printout& printed() const { return clerk.printouts.back().first; }

  const Text student = "410001";
  std::vector<Class> classes;
  Texts slots;
};

TEST_F(NoticeTest, CreditsAndAverageComeFromTheSlots) {
  enrol("15301211");
  add(Ent2{.et_num = "B", .et_sco2 = 50});
  add(Studata{.st_no = student, .st_entno3 = "B", .st_ordu2 = " 3", .st_numu2 = "41"});
  score("30103", "02/", "");
  score("30101", "03/01", " 80", " 70");
  score("30102", "02/", " 50");
  score("30104", "  /02", "", " 90");
  score("30105", "01/", " 49");
  // Without an A1 row the credit total stays blank, whatever the courses hold.
  EXPECT_EQ(gathered({.two_decimals = true}).wa1u, "");

  score("A1", "", " 77");
  EXPECT_EQ(gathered().a1u, "77");
  // Entry type B sets the second grade's pass mark at 50, so 50 earns its credits and 49 does not:
  // 3 + 2 = 5. The divisor is 8 because the unscored 30103 counts too, and 48.625 is shown as
  // 48.63. 30104 has credits only in the second semester and is not listed. In a first semester
  // the options for the year and the second semester change nothing.
  const Notice notice = gathered({.with_year = true, .second_semester_only = true, .two_decimals = true});
  EXPECT_THAT(slots, ElementsAre("30101|03|80|||", "30102|02|50|||", "30103|02||||", "30105|01|49|||"));
  // (240 + 100 + 49) / 8
  EXPECT_EQ(joined(notice.wa1u, notice.t_wt1, notice.a1u, notice.et_sco, notice.st_ordu, notice.st_numu,
                   notice.t_wt2),
            " 8| 5|48.63|50| 3|41|");
}

TEST_F(NoticeTest, CoursesPastTheLastSlotCountNowhere) {
  enrol("15301211");
  score("A1", "", " 77");
  EXPECT_EQ(gathered({.two_decimals = true}).a1u, "");
  // Thirty-one courses of one credit: 22 with 100, then nine with 40. The A4 hours form has 22
  // slots, so the 40s drop out. The default form has 30 and loses only the last course: (2200 +
  // 320) / 30 = 84.
  for (int course = 10; course <= 40; ++course)
    score(fmt::format("301{}", course), "01/", course < 32 ? "100" : " 40");
  const Notice hours = gathered({.shape = NoticeShape::hours_a4, .two_decimals = true});
  EXPECT_EQ(joined(hours.wa1u, hours.t_wt1, hours.a1u), "22|22|100.0");
  const Notice credits = gathered({.two_decimals = true});
  EXPECT_EQ(joined(credits.wa1u, credits.t_wt1, credits.a1u), "30|22|84.00");
}

TEST_F(NoticeTest, TheSecondSemesterShowsBothAndTheYearOnRequest) {
  constexpr auto graded = NoticeContent::Conduct::graded;
  enrol("15301212");
  score("30101", "02/03", " 50", " 70", "B60");
  score("30102", "02/", " 80");
  score("A2", "", "", " 90", "B85");
  score("A7", "", "", "", "  2");

  // This shape joins conduct score and grade with a slash, so a blank score leaves the slash
  // alone; the default shape shows the year's grade only. The first-semester 50 fails, which
  // leaves the two credits of 30102.
  const Notice both =
      gathered({.shape = NoticeShape::hours_preprinted, .with_year = true, .conduct = graded});
  EXPECT_THAT(slots, ElementsAre("30101|02|50|03|70|B60", "30102|02|80|||"));
  EXPECT_EQ(joined(both.t_wt1, both.t_wt2, both.a2u, both.a2l, both.a2t, both.a7), " 2| 3|/|90/優|B85/甲|2");
  EXPECT_EQ(gathered({.with_year = true, .conduct = graded}).a2t, "甲");

  const Notice lower = gathered({.second_semester_only = true});
  EXPECT_THAT(slots, ElementsAre("30101|||03|70|"));
  EXPECT_EQ(joined(lower.t_wt1, lower.t_wt2, lower.a2l, lower.a2t, lower.a7), "| 3|90||");
}

TEST_F(NoticeTest, RewardsAndAbsencesNeedThisYearsConductRow) {
  enrol("15301211");
  add(Awrec{.a_no = "151001", .a_stno = student, .a_itema3 = "2", .a_itemb3 = "1"});
  add(Awrec{.a_no = "151002",
            .a_stno = student,
            .a_cancel = Date::roc(115, 10, 1),
            .a_itema3 = "1",
            .a_itemb1 = "1"});
  for (const char* other_term : {"141001", "152001"})
    add(Awrec{.a_no = other_term, .a_stno = student, .a_itema3 = "5"});
  add(Dscou{.ds_no = "13301111", .ds_stno = student});
  // The rewards are already stored but stay blank until the student has a Dscou row for this year.
  EXPECT_EQ(gathered().aw3u, "");
  print_notices(office, classes, NoticeSystem::credits, NoticePaper::a4, {});
  print_notices(office, classes, NoticeSystem::hours, NoticePaper::a4, {});
  EXPECT_THAT(clerk.heard(), ElementsAre("下列學生沒有獎懲、缺曠資料：\n找不到410001  -2"));

  // The same department, grade and class a year earlier, as for a repeated grade; its 99 and its
  // comment must not reach this year's notice.
  add(Dscou{.ds_no = "14301211", .ds_stno = student, .ds_abs1 = " 99", .ds_cmt = "留級前"});
  add(Dscou{.ds_no = "15301211",
            .ds_stno = student,
            .ds_abs1 = "  4",
            .ds_abs7 = "  2",
            .ds_abs8 = "  3",
            .ds_abs9 = "  1",
            .ds_cmt = "勤學"});
  // The cancelled record is left out by default, and ab5u adds ds_abs7 and ds_abs8: 2 + 3 = 5.
  const Notice notice = gathered();
  EXPECT_EQ(
      joined(notice.aw3u, notice.pu3u, notice.pu1u, notice.ab1u, notice.ab5u, notice.ab6u, notice.commentu),
      " 2| 1||  4|  5|  1|勤學");
  EXPECT_EQ(gathered({.without_cancelled = false}).pu1u, " 1");
}

TEST_F(NoticeTest, GradeFourHasNoRanksAndTheUsualPassMark) {
  enrol("15301411");
  add(Ent2{.et_num = "B", .et_sco1 = 40, .et_sco2 = 40, .et_sco3 = 40});
  add(Studata{.st_no = student, .st_entno3 = "B", .st_ordu3 = " 3"});
  add(Stusco{.d_no = student, .d_clano = "30101", .d_wt4 = "02/", .d_scou4 = " 59"});
  const Notice notice = gathered();
  // The entry type has marks for three grades only, so 59 is held against the usual pass mark and
  // earns nothing; against 40 it would earn 2.
  EXPECT_EQ(joined(notice.t_wt1, notice.et_sco, notice.st_ordu), " 0||");
}

TEST_F(NoticeTest, TheLastWholeRunCanBePrintedAgainInItsOwnShape) {
  using enum NoticeSystem;
  using enum NoticePaper;
  const NoticeOptions again{.recount = false};
  enrol("15301211");
  score("30101", "03/", " 45");
  EXPECT_THAT([&] { print_notices(office, classes, credits, a4, again); }, FailsSaying("重計"));
  print_notices(office, classes, credits, preprinted, {});

  // Neither the new score nor the failed run may touch the stored one: the reprint at the end
  // still shows 45.
  store.from<Stusco>().set(&Stusco::d_scou2, " 88");
  break_writes_to("tmp_slot", 1);
  EXPECT_THROW(print_notices(office, classes, credits, a4, {}), Failure);
  EXPECT_THAT([&] { print_notices(office, classes, hours, a4, again); }, FailsSaying("重計"));
  EXPECT_EQ(clerk.printouts.size(), 1);

  // A reprint takes its classes from the stored run, so the list may be empty. The paper may
  // differ from that run, but the system may not.
  print_notices(office, {}, credits, a4, again);
  EXPECT_THAT(printed().texts(1), IsSupersetOf({"游錫堃", "機械二甲", "45*"}));
}

TEST_F(NoticeTest, EveryLayoutKnowsItsNamesAndPreprintedOnesPrintOnlyData) {
  using enum NoticeSystem;
  using enum NoticePaper;
  enrol("15301211");
  add(Corse{.cr_no = "30101", .cr_name = "製圖", .cr_namee = "Drawing"});
  score("30101", "03/", " 80");
  const std::tuple<NoticeSystem, NoticePaper, bool, const char*> cases[]{
      {hours, preprinted, false, "u_sco_L"},
      {hours, preprinted, true, "u_sco_la4e"},
      {hours, a4, true, "u_sco_LA4"},
      {credits, preprinted, true, "u_sco_la430"},
      {credits, a4, false, "u_sco_nLA4L"}};
  for (const auto& [system, paper, english, layout] : cases) {
    print_notices(office, classes, system, paper, {.english = english});
    EXPECT_EQ(printed().layout().name, layout);
    EXPECT_THAT(printed().page(1).unknown_names, IsEmpty()) << layout;
    EXPECT_THAT(printed().texts(1), Contains(::testing::StartsWith("製圖"))) << layout;
    // A preprinted form leaves this caption out, so it is expected once on A4 and not at all
    // otherwise.
    EXPECT_EQ(std::ranges::count(printed().texts(1), "學業平均"), paper == a4) << layout;
  }
}

TEST(ConductGrade, TurnsAtEachTen) {
  for (const auto& [score, word] :
       {std::pair{" 90", "優"}, {" 89", "甲"}, {" 70", "乙"}, {" 60", "丙"}, {" 59", "丁"}, {"", ""}})
    EXPECT_EQ(conduct_grade(score), word);
}

}  // namespace
}  // namespace ostrel::testing
