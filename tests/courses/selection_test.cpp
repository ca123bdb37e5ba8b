/*
 * Checks how students are put into a class course, seated, tidied up and realigned, and how
 * credits and scores travel between selections and score records. take() stores a selection of the
 * course offered by the fixture, while seats() and records() turn stored rows into short texts.
 * Most tests mix rows that should change with neighbours that should not, so the expected counts
 * are as telling as the rows.
 */
#include "courses/selection.h"

#include "courses/realignment.h"
#include "courses/record_exchange.h"
#include "courses/selection_tidy.h"
#include "platform/files/dbf_rows.h"
#include "tests/support/office_test.h"

namespace ostrel::courses {
namespace {

using namespace testing;

const ClassCode home = "15301211";

class SelectionTest : public OfficeTest {
 protected:
  // first and second go to sco3 and sco4, the credits that certification sends to the two halves
  // of a credit text.
  Sltcor take(const Text& student, const Text& seat = "", Number first = 0, Number second = 0) {
    return add(Sltcor{.cl_no = home,
                      .cr_no = "30101",
                      .sc_stno = student,
                      .ocl_no = home,
                      .sc_clno = seat,
                      .sco3 = first,
                      .sco4 = second});
  }

  Texts seats(const Scotab& of) {
    Texts rows;
    for (const Sltcor& row : selection_rows(store, of).all())
      rows.push_back(row.sc_stno + "|" + row.ocl_no + "|" + row.sc_clno);
    return rows;
  }

  Texts records() {
    Texts rows;
    for (const Stusco& row : store.from<Stusco>().all())
      rows.push_back(row.d_no + "|" + row.d_mslt + "|" + row.d_wt2);
    return rows;
  }

  // The initialiser writes to the store, which works because the base class is constructed first;
  // each test therefore starts with this course on offer.
  const Scotab offered = add(Scotab{.ta_no = home, .ta_clno = "30101", .ta_wt = "03"});
};

TEST_F(SelectionTest, AStudentWhoIsSkippedUsesUpNoSeat) {
  take("1", "07");
  // Student 1 has already taken the course and student 2 is not in the store. Both are passed
  // over, so student 3 gets the seat after 38.
  const std::vector members{add(Scou{.sc_no = home, .sc_stno = "1"}), Scou{.sc_no = home, .sc_stno = "2"},
                            add(Scou{.sc_no = "15302211", .sc_stno = "3"})};
  EXPECT_EQ(enrol_members(store, offered, members, 38), 1);
  EXPECT_EQ(seats(offered), (Texts{"1|15301211|07", "3|15302211|39"}));
}

TEST_F(SelectionTest, SeatsGetAThirdDigitFromAHundredRows) {
  const Sltcor first = take("100");
  // 100 to 198 are 99 students, so two digits are enough. 099 is the hundredth and sorts first,
  // which moves student 100 to seat 002.
  for (int student = 101; student < 199; ++student) take(std::to_string(student));
  reseat(store, offered);
  EXPECT_EQ(fresh(first).sc_clno, "01");
  take("099");
  reseat(store, offered);
  EXPECT_EQ(fresh(first).sc_clno, "002");
}

TEST_F(SelectionTest, TheSecondSemesterTakesThoseStillInTheirClass) {
  for (const char* student : {"1", "2"}) take(student, "07");
  // Student 1 is in the same class one semester later and keeps the first semester's seat 07, not
  // the roster's 01. Student 2 has changed department and is not taken over.
  add(Scou{.sc_no = "15301212", .sc_stno = "1", .sc_clno = "01"});
  add(Scou{.sc_no = "15302212", .sc_stno = "2"});
  const Scotab later{.ta_no = "153012A2", .ta_clno = "30102"};
  EXPECT_EQ(enrol_from_first_semester(store, later, home, "30101"), 1);
  EXPECT_EQ(enrol_from_first_semester(store, later, home, "30101"), 0);
  EXPECT_EQ(seats(later), Texts{"1|15301212|07"});
}

TEST_F(SelectionTest, TheTidyToolsKeepToTheTermAndCountEachRowOnce) {
  for (const char* student : {"stays", "left", "nameless"})
    add(Studata{.st_no = student, .st_neano = student[0] == 'l' ? "311" : "121"});
  for (const char* student : {"stays", "left", "unknown"}) add(Perdata{.p_no = student});
  for (const char* student : {"stays", "left", "nameless", "unknown"}) take(student);
  add(Sltcor{.cl_no = home, .cr_no = "30199", .sc_stno = "unknown"});
  add(Sltcor{.cl_no = "15301212", .cr_no = "30199", .sc_stno = "unknown"});
  // One row of left, whose code begins with 3, and the two this term of unknown, who has no
  // Studata row. The row in 15301212 belongs to the other semester.
  EXPECT_EQ(selections_of_leavers(store, office.term, "3").count(), 3);
  // nameless lacks a Perdata row and unknown a Studata row: 1 + 2 = 3. left has both and stays.
  EXPECT_EQ(remove_orphan_selections(store, office.term), 3);
  EXPECT_EQ(remove_orphan_selections(store, office.term), 0);
  EXPECT_EQ(store.from<Sltcor>().count(), 3);

  break_writes_to("sltcor");
  EXPECT_THROW(remove_surplus(store, office.term), Failure);
  store.before_write = nullptr;
  // There is no Class row for home, so its course goes together with the selections of stays and
  // left. The full count also shows that the failed attempt removed nothing.
  const Surplus removed = remove_surplus(store, office.term);
  EXPECT_EQ(std::pair(removed.class_courses, removed.selections), std::pair(1, 2));
}

TEST_F(SelectionTest, RealignmentCarriesSeatsIntoThePortalsCopy) {
  for (const char* student : {"1", "2", "3"}) take(student, "09");
  add(Scou{.sc_no = home, .sc_stno = "1", .sc_clno = "01"});
  add(Scou{.sc_no = "15302211", .sc_stno = "2", .sc_clno = "02"});
  const auto counts = [](Realigned changed) { return std::pair(changed.selections, changed.portal_rows); };
  const auto file = office.app_root / "data/SCOREC.DBF";

  // An unreadable portal file has to stop the run before the store changes: the next run, without
  // a file, still finds the one seat to correct.
  write_bytes(file, "damaged");
  EXPECT_THROW(realign_seats(office), Failure);
  std::filesystem::remove(file);
  EXPECT_EQ(counts(realign_seats(office)), std::pair(1, 0));

  std::vector<PortalSeat> portal{{.cl_no = "14301111", .sc_stno = "3"}};
  for (const char* student : {"1", "2", "3"})
    portal.push_back({.cl_no = home, .cr_no = "30101", .sc_stno = student, .sc_clno = "09"});
  ASSERT_EQ(write_dbf(portal, file), "");
  // The store was corrected in the previous run, so the portal's row for student 1 is what
  // remains. Student 2 is on another class's roster and waits for realign_home_classes.
  EXPECT_EQ(counts(realign_seats(office)), std::pair(0, 1));
  EXPECT_EQ(counts(realign_home_classes(office)), std::pair(1, 1));
  // Student 3 is on no roster and drops out of this course in both places, while the portal row
  // from class 14301111 stays.
  EXPECT_EQ(seats(offered), (Texts{"1|15301211|01", "2|15302211|02"}));
  Texts kept;
  for (const PortalSeat& row : read_dbf<PortalSeat>(file)) kept.push_back(row.sc_stno + "|" + row.sc_clno);
  EXPECT_EQ(kept, (Texts{"3|", "1|01", "2|02"}));
}

TEST_F(SelectionTest, OnlyWholeCreditsUpTo99AreCertified) {
  add(Stusco{.d_no = "1", .d_clano = "30101", .d_mslt = "1", .d_wt2 = "  /04"});
  take("1", "", 3, 0);
  take("2", "", -1, 2);
  take("3", "", 99, 1);
  take("4", "", Number(5) / 2, 100);
  take("5", "", 2, 0);
  for (int run = 0; run < 2; ++run) {
    // Counts credits: one for student 1, one for 2, two for 3 and one for 5. The values -1, 0, 2.5
    // and 100 are passed over, so the 04 of student 1 survives and student 4 gets no record. The
    // second run must give the same.
    EXPECT_EQ(send_certified_credits(store, offered), 5);
    EXPECT_EQ(records(), (Texts{"1|4|03/04", "2|4|  /02", "3|4|99/01", "5|4|02/"}));
  }
  // Student 4 is the one still without a record and gets the offered 03, with no course type.
  EXPECT_EQ(send_course_credits(store, offered), 1);
  EXPECT_EQ(records().back(), "4||03/");
}

TEST_F(SelectionTest, ScoreRecordsRebuildWhatIsLacking) {
  add(Scou{.sc_no = home, .sc_stno = "1", .sc_clno = "05"});
  const Sltcor kept = take("1");
  // 30101 is already selected and A1 is an aggregate, so 30102 is the one to rebuild; 30103, added
  // below, has no first-semester credits.
  for (const char* course : {"30101", "30102", "A1"})
    add(Stusco{.d_no = "1", .d_clano = course, .d_wt2 = "02/", .d_scou2 = " 81"});
  add(Stusco{.d_no = "1", .d_clano = "30103", .d_wt2 = "  /02"});
  const Rebuilt added = rebuild_from_score_records(store, {Class{.cl_no = home}});
  EXPECT_EQ(std::pair(added.class_courses, added.selections), std::pair(1, 1));
  EXPECT_EQ(selections_of(store, home, "30102").first().value().sco5, 81);
  // The existing selection is not touched, so the 81 on record does not reach it.
  EXPECT_EQ(fresh(kept).sco5, 0);
}

}  // namespace
}  // namespace ostrel::courses
