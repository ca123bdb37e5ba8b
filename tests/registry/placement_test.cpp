/*
 * Tests merging classes by mark, deleting memberships that lead nowhere, and the head count sheet
 * built from the rest. The rows are set up in the store directly, with members of other years or
 * without a mark placed among them to show what must be left alone.
 */
#include "registry/placement.h"

#include "registry/head_count_sheet.h"
#include "tests/registry/rows.h"
#include "tests/support/office_test.h"
#include "tests/support/workbooks.h"

namespace ostrel::testing {
namespace {

using namespace registry;
using ::testing::ElementsAre;

using PlacementTest = OfficeTest;

TEST_F(PlacementTest, TheMergeSeatsByNumberPastNinetyNineAndTheLaterClassWins) {
  // Added from the highest number down, so seats given in order of storage would come out
  // reversed.
  for (int each = 101; each >= 1; --each)
    add(Scou{.sc_no = "15301131", .sc_stno = std::to_string(510000 + each), .sc_mark = "A"});
  const Scou unmarked = add(Scou{.sc_no = "15301111", .sc_stno = "519999", .sc_clno = "07"});
  const Scou last_year = add(Scou{.sc_no = "14301111", .sc_stno = "410001", .sc_mark = "A"});
  // Two classes carry mark A; the later one in the list, 15301121, gets the members, who start out
  // in a third.
  merge_classes(store, office.term,
                {{.cl_no = "15301111", .cl_mark1 = "A"},
                 {.cl_no = "15301121", .cl_mark1 = "A"},
                 {.cl_no = "15301131"}});
  const Texts merged =
      listed(members_of(store, "15301121").order_by(Scou::by_number()), &Scou::sc_stno, &Scou::sc_clno);
  ASSERT_EQ(merged.size(), 101);
  EXPECT_EQ(merged.front(), "510001|01");
  // Past 99 the seat grows to three digits and must still sort as a number.
  EXPECT_EQ(merged.back(), "510101|101");
  EXPECT_EQ(fresh(unmarked).sc_no, "15301111");
  EXPECT_EQ(fresh(last_year).sc_no, "14301111");
}

TEST_F(PlacementTest, TheTidyDeletesOnlyThisTermsStrays) {
  add(Class{.cl_no = "15301111"});
  for (const char* number : {"510001", "510002"}) add(Perdata{.p_no = number});
  for (const char* number : {"510001", "510003"}) add(Studata{.st_no = number});
  for (const char* number : {"510001", "510002", "510003"}) add(Scou{.sc_no = "15301111", .sc_stno = number});
  for (const char* code : {"15301121", "14301121"}) add(Scou{.sc_no = code, .sc_stno = "510001"});
  // Gone are 510002 without a student row, 510003 without a personal one, and the seat in
  // 15301121, a class that does not exist. 14301121 does not exist either, but belongs to another
  // year.
  EXPECT_EQ(tidy_memberships(store, office.term), 3);
  EXPECT_EQ(tidy_memberships(store, office.term), 0);
  EXPECT_THAT(listed(store.from<Scou>(), &Scou::sc_no, &Scou::sc_stno),
              ElementsAre("15301111|510001", "14301121|510001"));
}

TEST_F(PlacementTest, TheHeadCountSheetSumsThoseWhoArePresent) {
  // Student 3 has left and student 5 has no sex on record, which leaves two boys and one girl to
  // count.
  for (int each = 0; const int sex : {1, 1, 2, 2, 0}) {
    const Text number = std::to_string(510000 + ++each);
    add(Perdata{.p_no = number, .p_sex = sex});
    add(Scou{.sc_no = "15301211", .sc_stno = number, .sc_quit = each == 3 ? "Y" : ""});
  }
  const Workbook book =
      head_count_sheet(office, {{.cl_no = "15301211", .cl_name = "機械二1"}, {.cl_no = "15305311"}});
  EXPECT_EQ(book.sheet().text("A1"), "一佰十五學年度第一學期班級人數統計表");
  EXPECT_EQ(row_text(book.sheet(), 3), "301|2|15301211|機械二1|2|1");
  EXPECT_EQ(row_text(book.sheet(), 5), "|||合計|2|1");
  // The sum covers just the two class rows above it; with no classes the total moves up to row 3
  // and shows zeros.
  EXPECT_THAT(book.sheet().formula(5, 6), ::testing::EndsWith("SUM(F3:F4)"));
  EXPECT_EQ(row_text(head_count_sheet(office, {}).sheet(), 3), "|||合計|0|0");
}

}  // namespace
}  // namespace ostrel::testing
