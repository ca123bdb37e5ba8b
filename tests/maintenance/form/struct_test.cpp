/*
 * Exports the structure of a folder's DBF files through the "struct" screen. A folder typed by its
 * bare name is found under the installation, the workbook struct1.xlsx is written into it, and the
 * process keeps its working folder; success closes the screen, a missing folder leaves it open.
 */
#include "platform/files/dbf_rows.h"
#include "school/tables.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::maintenance {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using StructScreenTest = testing::ScreenTest;

TEST_F(StructScreenTest, ExportsTheTypedFolderWithoutMakingItTheWorkingOneAndCloses) {
  const auto working = std::filesystem::current_path();
  const auto elsewhere = office.app_root / "elsewhere";
  std::filesystem::create_directories(elsewhere);
  // One blank row is enough to give the export a class.dbf to describe; write_dbf returns an empty
  // text on success.
  ASSERT_EQ(write_dbf(std::vector<Class>(1), elsewhere / "class.dbf"), "");
  const testing::Driver screen = open("struct");
  EXPECT_EQ(screen.caption(), "輸出資料結構視窗");
  EXPECT_TRUE(std::filesystem::is_directory(screen.text("檔案路徑"))) << "the data folder as it is";
  screen.picture();
  screen.type("檔案路徑", "elsewhere").click("開始輸出");
  EXPECT_THAT(clerk.heard(), ElementsAre("檔案結構輸出完畢"));
  EXPECT_TRUE(std::filesystem::exists(elsewhere / "struct1.xlsx"));
  EXPECT_EQ(std::filesystem::current_path(), working);
  EXPECT_FALSE(screen.is_open());
}

TEST_F(StructScreenTest, AMissingFolderIsNamedAndTheScreenStays) {
  const testing::Driver screen = open("struct");
  screen.type("檔案路徑", "nowhere").click("開始輸出");
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("nowhere")));
  EXPECT_TRUE(screen.is_open());
}

}  // namespace
}  // namespace ostrel::maintenance
