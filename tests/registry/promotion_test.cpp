/*
 * Checks the promotion at the end of a school year, run from year 99 and from year 115. The
 * fixture fills the old year with classes, members and timetable rows, and the tests compare what
 * promote writes into the next term. Year 99 matters because its two-digit code turns over to
 * "00".
 */
#include "registry/promotion.h"

#include "tests/registry/rows.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

using namespace registry;
using ::testing::ElementsAre;

class PromotionTest : public OfficeTest, public ::testing::WithParamInterface<int> {
 protected:
  PromotionTest() {
    // Members with initialisers are set before this body runs, so old is ready here even though it
    // is declared below.
    add(Class{.cl_no = old + "301112", .cl_name = "機械一甲", .cl_sir = "陳老師", .cl_fee = 400});
    add(Class{.cl_no = old + "301312", .cl_name = "機械三甲", .cl_mark1 = "A"});
    for (const char* number : {"1", "2", "3"})
      add(Scou{
          .sc_no = old + "301112", .sc_stno = number, .sc_clno = "01", .sc_quit = *number == '3' ? "Y" : ""});
    add(Scou{.sc_no = old + "301312", .sc_stno = "4"});
    add(Scotab{.ta_no = old + "301311", .ta_clno = "ZZZ01", .ta_wt = "03", .ta_signal = "12345"});
    add(Scotab{.ta_no = old + "301312", .ta_clno = "ZZZ02"});
  }

  // The order counts: to is worked out from the finished from.
  const Term from{GetParam(), Semester::second}, to = from.next();
  const std::string old = GetParam() == 99 ? "99" : "15", next = GetParam() == 99 ? "00" : "16";
  const Studata record = add(Studata{.st_no = "1", .st_grade = "1"});
};

TEST_P(PromotionTest, TheYearEndLosesNobodyAndDoublesNobody) {
  // Already seated in the new class, this student must keep the seat and not be added twice.
  add(Scou{.sc_no = next + "301211", .sc_stno = "9", .sc_clno = "01"});
  promote(store, from, false);
  // The second run must find everything in place and add nothing.
  promote(store, from, false);
  // The first-year class moves up with teacher and fee, and its empty successor takes over only
  // the name. It counts 3: student 9 and the two who had not left. The third-year class has
  // nowhere to go.
  EXPECT_THAT(listed(classes_of(store, to), &Class::cl_no, &Class::cl_name, &Class::cl_sir, &Class::cl_fee,
                     &Class::cl_numu),
              ElementsAre(next + "301111|機械一甲||0|0", next + "301211|機械二甲|陳老師|400|3"));
  EXPECT_THAT(seats(store, to),
              ElementsAre(next + "301211|9|01|", next + "301211|1|01|", next + "301211|2|01|"));
  EXPECT_THAT(listed(store.where(&Scotab::ta_no, to.classes()), &Scotab::ta_no, &Scotab::ta_clno,
                     &Scotab::ta_wt, &Scotab::ta_signal),
              ElementsAre(next + "301311|ZZZ01|03|"));
  EXPECT_EQ(fresh(record).st_grade, "2");
}

TEST_P(PromotionTest, AFailureUndoesAllAndMarksLimitOnlyTheClassRows) {
  break_writes_to("scotab");
  EXPECT_THROW(promote(store, from, false), Failure);
  EXPECT_EQ(memberships(store, to).count(), 0);
  EXPECT_EQ(fresh(record).st_grade, "1");
  // Empties the hook that made the writes fail, so the next run can go through.
  store.before_write = {};
  // The only marked class is in its third year, so no class row is written, yet the two members
  // still move up.
  promote(store, from, true);
  EXPECT_EQ(classes_of(store, to).count(), 0);
  EXPECT_EQ(memberships(store, to).count(), 2);
}

INSTANTIATE_TEST_SUITE_P(From, PromotionTest, ::testing::Values(99, 115));

}  // namespace
}  // namespace ostrel::testing
