/*
 * Applies single status changes, and the tidy of change codes, to one student and reads the rows
 * back. The fixture stores a student record and a personal record before each test. `apply` puts a
 * yes ahead of the answers a test has queued, so those answer the later questions of the change.
 */
#include "registry/status_changes.h"

#include "tests/registry/rows.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

using namespace registry;
using ::testing::ElementsAre;

class StatusChangesTest : public OfficeTest {
 protected:
  void apply(const Stue& change) {
    clerk.answers.push_front(Answer::yes);
    apply_change(office, change);
  }

  Studata record =
      add(Studata{.st_no = "410001", .st_year = "14", .st_indoc = "114/09/01教中字第1號", .st_ordu1 = "12"});
  Perdata person = add(Perdata{.p_no = "410001", .p_name = "林美", .p_sex = 2, .p_tel = "22220000"});
};

TEST_F(StatusChangesTest, AnEntryUnderANewNumberCarriesWhatTheOperatorWants) {
  // The yes carries the student record over, the no declines the personal one: the old document
  // and rank appear under 410099 while the telephone stays blank. Year 001 is year 00, semester 1,
  // and a second-grader then entered a year earlier, in 99.
  clerk.will_answer({Answer::yes, Answer::no});
  apply({.c_no = "410001",
         .c_non = "410099",
         .c_namen = "林美",
         .c_deptn = "305",
         .c_graden = "2",
         .c_classn = "1",
         .c_clnon = "09",
         .c_eno = "221",
         .c_eyear = "001",
         .c_osch = "他校",
         .c_odoc = "115/09/01教中字第2號"});
  EXPECT_THAT(listed(store.where(&Studata::st_no, "410099"), &Studata::st_year, &Studata::st_indoc,
                     &Studata::st_kbsch, &Studata::st_ordu1),
              ElementsAre("99|114/09/01教中字第1號|他校|12"));
  EXPECT_THAT(listed(store.where(&Perdata::p_no, "410099"), &Perdata::p_name, &Perdata::p_tel),
              ElementsAre("林美|"));
  EXPECT_THAT(seats(store, office.term), ElementsAre("15305211|410099|09|"));
}

TEST_F(StatusChangesTest, BlanksKeepTheNameTheSexAndTheEntryYear) {
  apply({.c_non = "410001",
         .c_graden = "2",
         .c_eno = "121",
         .c_eyear = "  1",
         .c_odoc = ApprovalDocument::preset});
  // The change above has a grade but a blank year, this one a year but no grade; the entry year is
  // worked out only from both.
  apply({.c_non = "410001", .c_eno = "121", .c_eyear = "151"});
  EXPECT_THAT(listed(store.from<Perdata>(), &Perdata::p_name, &Perdata::p_sex), ElementsAre("林美|2"));
  EXPECT_EQ(fresh(record).st_year, "14");
  EXPECT_EQ(fresh(record).st_indoc, record.st_indoc);
}

TEST_F(StatusChangesTest, ALeaverOutsideTheClassIsReportedAndAFailureWritesNothing) {
  Stue change{.c_non = "410001", .c_deptn = "301", .c_graden = "2", .c_classn = "1", .c_eno = "341"};
  apply(change);
  EXPECT_EQ(clerk.heard().back(), "編班檔中並無學號<15301211-410001  >");
  change.c_eno = "221";
  break_writes_to("scou");
  EXPECT_THROW(apply(change), Failure);
  // Still 341, so the write to the student row was undone along with the failed one to scou.
  EXPECT_EQ(fresh(record).st_neano, "341");
}

TEST_F(StatusChangesTest, TheTidyPassesOverThoseWhoCameBack) {
  struct Case {
    int division;
    std::vector<std::pair<const char*, int>> codes_and_days;
    const char* code;
    int count;
  };
  // Leaving codes begin with 3 in division 3 and with 2 in division 4, so 221 is a return in one
  // and a departure in the other. The latest date wins whatever the order of the rows, and a
  // return on the same day cancels the leaving. The count is of leaving rows, not students: 341
  // and then 321 give 2.
  for (const Case& each :
       {Case{3, {{"341", 1}, {"221", 2}}, "", 0}, Case{3, {{"341", 1}, {"221", 1}}, "", 0},
        Case{3, {{"341", 2}, {"221", 1}}, "341", 1}, Case{3, {{"341", 1}, {"402", 2}}, "341", 1},
        Case{3, {{"321", 2}, {"341", 1}}, "321", 2}, Case{4, {{"221", 1}, {"212", 2}}, "212", 2},
        Case{4, {{"221", 1}, {"141", 2}}, "", 0}}) {
    office.settings.set_all(
        {setting::s_dir.as(each.division), setting::s_e_out.as(each.division == 4 ? "2" : "3")});
    store.from<Stue>().remove();
    store.set(record, &Studata::st_neano, "");
    for (const auto& [code, day] : each.codes_and_days)
      add(Stue{.c_non = "410001", .c_eno = code, .c_edate = Date::roc(115, 9, day)});
    EXPECT_EQ(tidy_change_codes(office), each.count);
    EXPECT_EQ(fresh(record).st_neano, each.code);
  }
}

}  // namespace
}  // namespace ostrel::testing
