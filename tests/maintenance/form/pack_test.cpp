/*
 * Drives the "pack" screen through a scripted clerk: one button swaps the last two characters of a
 * course code listed among the failed credits, the other reorganises a data folder. Answers are
 * queued with will_say_no or will_say_yes before the click that asks, and heard() then gives what
 * was said. The screen stays open after a swap or an error and closes after a finished
 * reorganisation.
 */
#include "credits/failed_files.h"
#include "platform/files/dbf_rows.h"
#include "school/tables.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::maintenance {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using PackScreenTest = testing::ScreenTest;

TEST_F(PackScreenTest, TheSwapAsksFirstAndNoChangesNothing) {
  const std::vector<credits::Ntgsco> failed{{.cr_no = "101A1"}};
  ASSERT_EQ(write_dbf(failed, credits::failed_credit_file(office, credits::s_sour(office))), "");
  add(Scotab{.ta_clno = "101A1"});
  const testing::Driver screen = open("pack");
  EXPECT_TRUE(std::filesystem::is_directory(screen.text("檔案路徑"))) << "the data folder as it is";

  clerk.will_say_no();
  screen.click("swap");
  // 101A1 is still there; the accepted swap below turns it into 1011A.
  EXPECT_EQ(store.where(&Scotab::ta_clno, "101A1").count(), 1);

  clerk.will_say_yes();
  screen.click("swap");
  EXPECT_EQ(store.where(&Scotab::ta_clno, "1011A").count(), 1);
  const auto heard = clerk.heard();
  // Nothing read heard() after the refusal, so the seven messages cover both clicks.
  ASSERT_EQ(heard.size(), 7);
  EXPECT_EQ(heard[3], "scotab.dbf共修正     1筆資料");
  EXPECT_TRUE(screen.is_open());
}

TEST_F(PackScreenTest, TheReorganisationKeepsTheWorkingFolderAndCloses) {
  const auto working = std::filesystem::current_path();
  const testing::Driver screen = open("pack");
  screen.click("開始重整(&G)");
  EXPECT_THAT(clerk.heard(), ElementsAre("檔案重整完畢"));
  EXPECT_EQ(std::filesystem::current_path(), working);
  EXPECT_FALSE(screen.is_open());
}

TEST_F(PackScreenTest, AMissingFolderIsNamedAndTheScreenStays) {
  const testing::Driver screen = open("pack");
  screen.type("檔案路徑", "nowhere").click("開始重整(&G)");
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("nowhere")));
  EXPECT_TRUE(screen.is_open());
}

}  // namespace
}  // namespace ostrel::maintenance
