/*
 * Drives two maintenance screens through their visible controls: one packs folders into zip
 * archives, the other deletes old classes and students. Controls are found by their labels, and
 * the clerk object answers message boxes and records their texts. Its heard() gives the texts
 * since the last call, while its messages list keeps the earlier ones with their icons. The
 * packing tests then look at the archives and folders on disk, and the deletion test at the rows
 * left in the store.
 */
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <fmt/format.h>

#include "basic/web_folder.h"
#include "maintenance/purge.h"
#include "platform/files/paths.h"
#include "school/password.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace fs = std::filesystem;

// Two boxes share one label; the plain form reaches the data archive's box and the form with #2
// the portal archive's.
constexpr const char *target = "[輸出檔名]", *portal_source = "[電子翠微坊來源目錄與檔案]",
                     *portal_target = "[輸出檔名]#2";

class PackageScreenTest : public SampleScreenTest {
 protected:
  // Lists the names inside an archive, one per line and sorted, so that the order in which files
  // were packed does not matter. It needs unzip on the machine and leaves members.txt in the
  // test's folder.
  std::string members_of(const fs::path& archive) {
    const fs::path list = folder / "members.txt";
    EXPECT_EQ(
        std::system(
            fmt::format("/usr/bin/unzip -Z1 '{}' | sort > '{}'", archive.string(), list.string()).c_str()),
        0);
    return bytes_of(list);
  }
};

TEST_F(PackageScreenTest, TheDataFolderGoesIntoTheDaysArchiveWhoseFolderIsMadeAndThePortalOnlyWhenTicked) {
  const Driver screen = open("package");
  EXPECT_EQ(screen.text("[來源目錄與檔案]"), path_text(office.app_root / "data") + "/*.*");
  EXPECT_EQ(screen.text(target), path_text(office.app_root / "KTBAK" / "1151015.zip"));
  EXPECT_EQ(screen.text(portal_target), path_text(office.app_root / "CWBAK" / "1151015.zip"));
  for (const char* control : {portal_source, portal_target, "choose"}) EXPECT_FALSE(screen.enabled(control));
  screen.click("電子翠微坊");
  for (const char* control : {portal_source, portal_target, "choose"}) EXPECT_TRUE(screen.enabled(control));
  // The second click takes the tick away again, so the run below packs the data folder alone and
  // CWBAK is never made.
  screen.click("電子翠微坊");
  EXPECT_FALSE(screen.enabled(portal_source));

  write_bytes(office.app_root / "data" / "ntgsco.dbf", "failed credits");
  screen.click("開始打包(&G)");
  EXPECT_THAT(clerk.heard(), ElementsAre(StartsWith("打包完畢")));
  EXPECT_FALSE(screen.is_open());
  // The two names must be neighbours in the sorted list, but other members may stand before or
  // after them.
  EXPECT_THAT(members_of(office.app_root / "KTBAK" / "1151015.zip"),
              HasSubstr("data/ntgsco.dbf\ndata/ostrel.db\n"));
  EXPECT_FALSE(fs::exists(office.app_root / "CWBAK"));
}

TEST_F(PackageScreenTest, ThePortalsFolderTypedForThisRunIsPackedAsItLiesAndNotStored) {
  const Text stored = office.settings.get(basic::s_wdir);
  write_bytes(office.app_root / "elsewhere" / "class.dbf", "class");
  const Driver screen = open("package");
  screen.click("電子翠微坊").fill(portal_source, path_text(office.app_root / "elsewhere"));
  screen.fill(portal_target, path_text(folder / "web.zip")).click("開始打包(&G)");

  EXPECT_THAT(clerk.heard(), ElementsAre(StartsWith("打包完畢")));
  // The typed folder's files lie at the top of the archive, without a folder name, unlike the data
  // archive, whose members start with data/.
  EXPECT_EQ(members_of(folder / "web.zip"), "class.dbf\n");
  EXPECT_TRUE(fs::exists(office.app_root / "KTBAK" / "1151015.zip"));
  // Reads the settings afresh, so a value written to storage during the run would show here.
  office.settings.reload();
  EXPECT_EQ(office.settings.get(basic::s_wdir), stored);
}

TEST_F(PackageScreenTest, CancellingLeavesTheEarlierArchiveAndTheScreenOpen) {
  open("package").click("開始打包(&G)");
  // Takes the first run's closing message off the record; otherwise the check for silence after
  // the cancelled run would find it.
  clerk.heard();
  const fs::path archive = office.app_root / "KTBAK" / "1151015.zip";
  const std::string before = bytes_of(archive);
  // Changes the store between the runs, so that a second archive, had it replaced the first, would
  // not be expected to match it byte for byte.
  add(Class{.cl_no = "15309111"});

  const Driver screen = open("package");
  // Stays false if the packing never lets the event loop run or shows no cancel button, so the
  // test cannot pass on a run that simply finished.
  bool pressed = false;
  // Pressed as the work window first answers.
  QTimer::singleShot(0, [&] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() != "work_window" || !window->isVisible()) continue;
      for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() != "取消") continue;
        QTest::mouseClick(button, Qt::LeftButton);
        pressed = true;
      }
    }
  });
  screen.click("開始打包(&G)");
  EXPECT_TRUE(pressed);
  EXPECT_THAT(clerk.heard(), ::testing::IsEmpty());
  EXPECT_TRUE(screen.is_open());
  EXPECT_EQ(bytes_of(archive), before);
  // Both the archive's folder and the data folder are searched, since a half-made file could be
  // left in either.
  for (const fs::path& in : {archive.parent_path(), office.app_root / "data"})
    for (const auto& entry : fs::directory_iterator(in)) EXPECT_NE(entry.path().extension(), ".tmp");
}

TEST_F(PackageScreenTest, AnArchiveThatCannotBeWrittenIsAStopAndTheScreenStays) {
  // A plain file stands where the archive's folder would have to be, so the folder cannot be made
  // and the write must fail.
  write_bytes(folder / "a_file", "");
  const Driver screen = open("package");
  screen.fill(target, path_text(folder / "a_file" / "x.zip")).click("開始打包(&G)");
  ASSERT_EQ(clerk.messages.size(), 1);
  EXPECT_EQ(clerk.messages[0].icon, Icon::stop);
  EXPECT_THAT(clerk.messages[0].text, HasSubstr("a_file"));
  EXPECT_TRUE(screen.is_open());

  screen.fill(target, "").click("開始打包(&G)");
  // Both texts appear because heard() was not called after the first failure.
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("a_file"), "請輸入輸出檔名"));
  EXPECT_TRUE(screen.is_open());
}

class RmDataScreenTest : public ScreenTest {
 protected:
  // The pass phrase is stored as a hash, and the cheapest hashing keeps the tests quick. The class
  // and the student both belong to year 05, which the screen's messages show as 105, and the
  // student number has six characters starting with 5, to match what the test types.
  RmDataScreenTest() {
    use_cheapest_password_hashes();
    office.settings.set(maintenance::s_rmpwd, Text(hash_password("舊生")));
    add(Class{.cl_no = "05301111"});
    add(Studata{.st_no = "510001", .st_year = "05"});
  }
};

TEST_F(RmDataScreenTest, NothingGoesWithoutThePassPhraseAndTheQuestion) {
  const Driver screen = open("rm_data");
  EXPECT_EQ(screen.text("學號長度"), "6");
  screen.type("請輸入欲刪除的學號首碼(789..)", "5").type("請輸入欲刪除的學年度(899091....)", "05");
  screen.type("請輸回答通關密語?", "新生").click("開始刪除");
  // The wrong phrase brings one message and no question, so the check comes before anything is
  // counted or asked.
  EXPECT_THAT(clerk.heard(), ElementsAre("通關密語錯誤!"));
  EXPECT_EQ(clerk.messages.back().icon, Icon::stop);

  screen.type("請輸回答通關密語?", "舊生");
  // The answer has to be set before the click, because the question is asked and answered while
  // the click is being handled.
  clerk.will_say_no();
  screen.click("開始刪除");
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("105 學年度的班級 1 班")));
  EXPECT_EQ(store.from<Studata>().count(), 1);

  clerk.will_say_yes();
  screen.click("開始刪除");
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("學生 1 人(入學年度 105)"),
                                         "處理完畢!\nclass 刪除 1 筆\nstudata 刪除 1 筆"));
  EXPECT_FALSE(store.from<Class>().exists());
  EXPECT_FALSE(store.from<Studata>().exists());
  EXPECT_TRUE(screen.is_open());

  // Years are typed run together, two digits each, so the space breaks the form; the one message
  // quotes the entry and no deletion report follows.
  screen.type("請輸入欲刪除的學年度(899091....)", "89 9091").click("開始刪除");
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("89 9091")));
  screen.click("離開");
  EXPECT_FALSE(screen.is_open());
}

}  // namespace
}  // namespace ostrel::testing
