/*
 * Checks the small tools that a run uses to report: the notice for an empty selection, collected
 * warnings, padded fields and the refusal of an empty printout.
 */
#include "framework/utility/runs.h"

#include "platform/print/printout.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

using RunsTest = OfficeTest;

TEST_F(RunsTest, AnEmptySelectionEndsTheRunWithOneNoticeOfWhatItLookedFor) {
  const std::vector<int> none;
  try {
    found(none, marked_classes("A"));
    FAIL();
  } catch (const NothingFound& nothing) {
    EXPECT_STREQ(nothing.what(), "找不到班級記號為「A」的班級。");
  }
  const std::vector<int> some{1};
  // Compares addresses: found() must hand back the very container it was given, not a copy.
  EXPECT_EQ(&found(some, "學生"), &some);
}

TEST_F(RunsTest, WarningsAreToldOnceTogetherAndNotAtAllWhenThereAreNone) {
  Warnings warnings;
  warnings.tell(clerk, "下列學生沒有學籍資料：");
  warnings.add("510006");
  warnings.add("510007");
  warnings.tell(clerk, "下列學生沒有學籍資料：");
  // An empty heading gives the lines alone. They appear a second time because tell() does not
  // clear them, while the first call, made with no lines, stayed silent.
  warnings.tell(clerk, "");
  EXPECT_THAT(clerk.heard(), ElementsAre("下列學生沒有學籍資料：\n510006\n510007", "510006\n510007"));
}

TEST_F(RunsTest, AFieldJoinedIntoATextKeepsItsDeclaredWidth) {
  const Scou member{.sc_no = ClassCode("1540111"), .sc_stno = "510006", .sc_clno = "01"};
  // The width comes from the field: 510006 is filled up to 8 characters, 01 to 3.
  EXPECT_EQ("【學號：" + padded(member, &Scou::sc_stno) + "】", "【學號：510006  】");
  EXPECT_EQ(padded(member, &Scou::sc_stno) + "(" + padded(member, &Scou::sc_clno) + ")", "510006  (01 )");
  EXPECT_EQ(padded(member, &Scou::sc_no), "1540111 ");
}

TEST_F(RunsTest, APrintoutWithoutRowsIsRefusedBeforeAnyPreview) {
  const Printout empty(Layout{}, std::vector<PrintRow>{});
  EXPECT_THROW(clerk.print(empty, PrintTo::preview), NothingFound);
  EXPECT_TRUE(clerk.printouts.empty());
}

}  // namespace
}  // namespace ostrel::testing
