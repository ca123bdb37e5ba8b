/*
 * Drives the two certificate screens on the sample school, opened by name or called with a
 * student's number. The order is the same in each printing test: choose the kind and the students,
 * click 重計 to fill the work table, then 列印, and look at the printout the clerk received. That
 * table is shared by the whole installation, so one test checks that the screen keeps it to
 * itself.
 */
#include "framework/corvel/forms.h"
#include "platform/print/form/output.h"
#include "platform/print/printout.h"
#include "tests/support/failures.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ProveScreenTest : public SampleScreenTest {};

TEST_F(ProveScreenTest, ACohortIsBuiltAndPrintedInClassOrder) {
  const Driver screen = open("prove");
  EXPECT_EQ(screen.text("t_word"), "青");
  screen.click("修業證明書");
  EXPECT_TRUE(screen.checked("修業證明書"));
  // Choosing a kind of certificate adds its character to the word of the document number.
  EXPECT_EQ(screen.text("t_word"), "青修");
  screen.fill("入學年度", "13").click("重計").click("列印");
  ASSERT_EQ(clerk.printouts.size(), 1U);
  const Printout& printout = clerk.printouts[0].first;
  EXPECT_GT(printout.row_count(), 10);
  EXPECT_TRUE(printout.page(1).unknown_names.empty());
  // Paper sizes are in millimetres: 257 by 364 is B4 in the JIS series.
  EXPECT_NEAR(printout.layout().paper_width, 257, 0.01);
  EXPECT_NEAR(printout.layout().paper_height, 364, 0.01);
  // The PDF is written when picture_path gives a place for it; the checks do not depend on it.
  if (const auto file = picture_path("prove", ".pdf")) write_pdf(printout, *file);
}

TEST_F(ProveScreenTest, LeaversBoxesExcludeEachOther) {
  const Driver screen = open("prove");
  screen.click("退學除外");
  EXPECT_FALSE(screen.enabled("僅退學"));
  screen.click("退學除外");
  EXPECT_TRUE(screen.enabled("僅退學"));
  // The box for the range stays closed until 全部 is clicked.
  EXPECT_FALSE(screen.enabled("從"));
  screen.click("全部");
  EXPECT_TRUE(screen.enabled("從"));
}

TEST_F(ProveScreenTest, TheWorkTableIsHeldWhileTheScreenIsOpen) {
  {
    // A second office on the same folder plays another computer. Its hold ends with this block,
    // which must close before the screen can open below.
    ScriptedClerk their_clerk;
    Office another_pc(office.app_root, their_clerk, "");
    const Hold theirs = another_pc.store.hold("prvtmp", Access::exclusive);
    EXPECT_THAT([&] { open_screen(office, "prove"); }, FailsSaying("prvtmp"));
  }
  open("prove");
  // The first screen is still open and holds the table, so a second one is refused even within the
  // same office.
  EXPECT_THAT([&] { open_screen(office, "prove"); }, FailsSaying("prvtmp"));
}

TEST_F(ProveScreenTest, TheScoreRecordOpensItWithTheStudent) {
  const Text student = store.from<Stusco>().first()->d_no;
  // Queued before the call, because the dialog runs inside it. The number handed over limits the
  // printout to one certificate.
  in_dialog([&](const Driver& prove) {
    EXPECT_EQ(prove.text("學號"), student.str());
    prove.click("重計").click("列印");
  });
  form::prove(office, student);
  ASSERT_EQ(clerk.printouts.size(), 1U);
  EXPECT_EQ(clerk.printouts[0].first.row_count(), 1);
}

TEST_F(ProveScreenTest, TheHourSystemPrintsOnB4UnlessTheFormsAreChosen) {
  const Driver screen = open("prove1");
  EXPECT_EQ(screen.text("t_word"), "青");
  EXPECT_FALSE(screen.has("僅退學"));
  screen.click("成績證明書");
  EXPECT_EQ(screen.text("t_word"), "青成");
  screen.fill("入學年度", "13").click("重計").click("列印");
  ASSERT_EQ(clerk.printouts.size(), 1U);
  const Printout& b4 = clerk.printouts[0].first;
  EXPECT_GT(b4.row_count(), 10);
  EXPECT_NEAR(b4.layout().paper_width, 257, 0.01);
  EXPECT_TRUE(b4.page(1).unknown_names.empty())
      << fmt::format("{}", fmt::join(b4.page(1).unknown_names, " "));
  // Counts the page notes over the whole printout. Finding at least two shows that some
  // certificate runs over more than one page.
  const auto page_marks = [&](const Printout& printout) {
    int marks = 0;
    for (int page = 1; page <= printout.page_count(); ++page)
      marks += std::ranges::count_if(printout.texts(page),
                                     [](const std::string& text) { return text.starts_with("第 "); });
    return marks;
  };
  // Three years of courses run past a page: each page of such a certificate says which it is.
  EXPECT_GE(page_marks(b4), 2);
  if (const auto file = picture_path("prove1_L", ".pdf")) write_pdf(b4, *file);
  // Choosing the continuous forms changes the paper: 11 inches are 279.4 mm. This is the second
  // printout, hence the index 1.
  screen.click("9x11\"(連續報表)").click("重計").click("列印");
  const Printout& forms = clerk.printouts.at(1).first;
  EXPECT_NEAR(forms.layout().paper_height, 279.4, 0.01);
  if (const auto file = picture_path("prove1", ".pdf")) write_pdf(forms, *file);
}

TEST_F(ProveScreenTest, TheHourSystemsScoreRecordOpensItsOwn) {
  const Text student = store.from<Stusco>().first()->d_no;
  in_dialog([&](const Driver& prove1) {
    // The caption shows that the call opens the hour system's screen and not the other one, which
    // takes a student in the same way.
    EXPECT_EQ(prove1.caption(), "修、轉、退學證明書列印視窗");
    EXPECT_EQ(prove1.text("學號"), student.str());
    prove1.click("重計").click("列印");
  });
  form::prove1(office, student);
  ASSERT_EQ(clerk.printouts.size(), 1U);
}

}  // namespace
}  // namespace ostrel::testing
