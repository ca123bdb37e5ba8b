/*
 * Prints the certificate of one suspended student from the sample school, then asks for a number
 * that does not exist. The student is searched for in the stored changes, so the test does not
 * rest on a fixed number.
 */
#include "tests/support/failures.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

class SproveScreenTest : public SampleScreenTest {};

TEST_F(SproveScreenTest, ATypedNumberGivesItsCertificateAndTheScreenStaysOpen) {
  const std::vector<Stue> all = store.from<Stue>().all();
  const auto suspended =
      std::ranges::find_if(all, [](const Stue& one) { return one.c_eno.starts_with("34"); });
  // Stops here if the sample has no such change, since the iterator is dereferenced next.
  ASSERT_NE(suspended, all.end());
  const Stue& change = *suspended;
  const auto records = store.from<Stue>().where(&Stue::c_non, change.c_non).all();
  // One no is queued for each further record of the same student: three records queue two.
  for (std::size_t asked = 1; asked < records.size(); ++asked) clerk.will_say_no();
  const Driver screen = open("sprove");
  screen.fill("請輸入學號", change.c_non.str()).click("列印");
  const Workbook book = clerk.workbook();
  EXPECT_EQ(book.sheet("休學證明書").text("E20"), change.c_non.trimmed());
  if (const auto file = picture_path("sprove", ".xlsx"))
    std::filesystem::copy_file(clerk.documents.back(), *file);
  // An unknown number ends in a message, and the screen stays open for another try.
  screen.fill("請輸入學號", "X").click("列印");
  EXPECT_EQ(clerk.messages.back().text, "查無該學號:X");
  EXPECT_TRUE(screen.is_open());
}

}  // namespace
}  // namespace ostrel::testing
