/*
 * Checks the bar and space widths computed for Code 39, and that a barcode item on a layout
 * carries its filled-in text. Widths are in halves of a narrow element's unit, 2 for narrow and 5
 * for wide, and alternate between bar and space.
 */
#include "platform/print/code39.h"

#include <gmock/gmock.h>

#include "platform/print/printout.h"
#include "tests/support/folders.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Code39, StartAndStopFrameTheTextWithANarrowGapBetweenCharacters) {
  // "*" is bar-space patterns 010010100 and "1" 100100001, a 1 being wide.
  EXPECT_THAT(code39_elements("1"), ElementsAre(2, 5, 2, 2, 5, 2, 5, 2, 2, 2,  //
                                                5, 2, 2, 5, 2, 2, 2, 2, 5, 2,  //
                                                2, 5, 2, 2, 5, 2, 5, 2, 2));
  // Each character is six narrow and three wide elements: 12 + 15 halves, and 2 for each gap.
  const std::vector<int> number = code39_elements("13B00001");
  // Eight characters and the two framing asterisks make ten of 27 and nine gaps of 2, 288 in all.
  EXPECT_EQ(std::accumulate(number.begin(), number.end(), 0), 10 * 27 + 9 * 2);
  // Lower case, Chinese and the asterisk, which is kept for the frame, give no elements at all,
  // nor does an empty text.
  for (const char* unfit : {"", "13b001", "1*2", "學號"})
    EXPECT_THAT(code39_elements(unfit), IsEmpty()) << unfit;
}

TEST(Code39, ALayoutItemCarriesItsFilledText) {
  const TempFolder folder;
  write_bytes(folder / "trial.toml", R"([labels]
across = 2
down = 1
items = [{ at = [0, 0, 60, 12], barcode = "{st_no}" }, { at = [0, 12, 60, 5], text = "{st_no}" }])");
  Printout printout(read_layout(folder / "trial.toml"),
                    std::vector<PrintRow>{{.values = {{"st_no", Text(" 13B001 ")}}}});
  const Page page = printout.page(1);
  ASSERT_EQ(page.marks.size(), 2U);
  EXPECT_EQ(page.marks[0].kind, Mark::Kind::barcode);
  // The blanks around the value are gone; a space is a valid Code 39 character and would otherwise
  // be encoded.
  EXPECT_EQ(page.marks[0].text, "13B001");
  EXPECT_NEAR(page.marks[0].area.height, 12, hair);
}

}  // namespace
}  // namespace ostrel::testing
