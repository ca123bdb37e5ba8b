/*
 * Clicks through the transcript screens and checks what reaches the clerk, either a printout or a
 * workbook. A shared helper picks a kind of paper, prints and hands back the newest printout, so a
 * test adds just the measurement it cares about.
 */
#include "framework/corvel/forms.h"
#include "platform/print/form/output.h"
#include "platform/print/printout.h"
#include "tests/support/failures.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

class TranscriptsScreenTest : public SampleScreenTest {
 protected:
  // The reference points at the last entry of clerk.printouts, so the callers read the layout in
  // the same expression, before another print adds an entry.
  const Printout& printed(const Driver& screen, const char* kind, const char* picture) {
    screen.click(kind).click("列印");
    const Printout& printout = clerk.printouts.back().first;
    EXPECT_GT(printout.row_count(), 10);
    EXPECT_TRUE(printout.page(1).unknown_names.empty())
        << fmt::format("{}", fmt::join(printout.page(1).unknown_names, " "));
    if (const auto file = picture_path(picture, ".pdf")) write_pdf(printout, *file);
    return printout;
  }
};

TEST_F(TranscriptsScreenTest, TheHourSystemPrintsOnBothPapersOrFillsTheWorkbook) {
  const Driver screen = open("tprove");
  screen.fill("入學年度", "13").click("重計").click("重修顯示");
  EXPECT_NEAR(printed(screen, "雷射列表機(B4)", "tprove_L").layout().paper_width, 257, 0.01);
  screen.click("重計");
  // 279.4 mm is the 11 inches of the paper's name at 25.4 mm an inch.
  EXPECT_NEAR(printed(screen, "連續列表機(9x11\")", "tprove").layout().paper_height, 279.4, 0.01);
  screen.click("轉出至EXCEL(名次、百分等第)").click("列印");
  EXPECT_GE(clerk.workbook().size(), 1);
}

TEST_F(TranscriptsScreenTest, TheCreditSystemPrintsOnB4OrFillsTheWorkbook) {
  const Driver screen = open("tprove2");
  EXPECT_FALSE(screen.enabled("連續列表機(9x11\")"));
  EXPECT_FALSE(screen.has("重修顯示"));
  screen.fill("入學年度", "113").click("重計");  // the whole year, as the other screens show it
  printed(screen, "雷射列表機(B4)", "tprove2");
  screen.click("轉出至EXCEL(名次、百分等第)").click("列印");
  EXPECT_GE(clerk.workbook().size(), 1);
}

TEST_F(TranscriptsScreenTest, EachWorkTableIsHeldWhileItsScreenIsOpen) {
  open("tprove");
  // The Driver returned above is dropped at once and the table is still held, so the hold does not
  // end with the Driver.
  EXPECT_THAT([&] { open_screen(office, "tprove"); }, FailsSaying("tprvtmp"));
  open("tprove2");
}

}  // namespace
}  // namespace ostrel::testing
