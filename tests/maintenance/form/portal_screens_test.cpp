/*
 * Works the three portal screens as a clerk would: the whole copy (upwebdata), the merge (upweb)
 * and the portal's user table (usrtable). Labels find the boxes and buttons, queued answers meet
 * the questions, and the results are checked in what was heard, in the lines on the screen, in the
 * stored setting and in the files of the web folder. The merge needs files that the copy has put
 * there, so its test makes class.dbf with copy_to_portal halfway through.
 */
#include "basic/web_folder.h"
#include "maintenance/portal_copy.h"
#include "maintenance/portal_users.h"
#include "platform/files/dbf_rows.h"
#include "platform/files/paths.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace fs = std::filesystem;

constexpr const char *copy_folder = "[網站資料庫目錄]", *sample_folder = R"(\ostrel\web\)";

class PortalScreensTest : public SampleScreenTest {
 protected:
  fs::path web() const { return office.app_root / "web"; }
  /// How a box shows a folder of the installation: as it is on the disk.
  std::string shown(const char* folder) const { return path_text(office.app_root / folder) + "/"; }

  std::set<std::string> files_in(const fs::path& place) const {
    // A set sorts the names, so ElementsAre can list them whatever order the directory gives.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(place)) names.insert(entry.path().filename().string());
    return names;
  }

  Text stored_folder() {
    // Reloads first, so that the answer is what was stored and not a value this office already
    // holds.
    office.settings.reload();
    return office.settings.get(basic::s_wdir);
  }
};

TEST_F(PortalScreensTest, TheCopyBoxStoresWhatIsTypedAsAFolderButNeverAnEmptyOne) {
  const Driver screen = open("upwebdata");
  EXPECT_EQ(screen.text(copy_folder), shown("web"));
  for (const char* disabled :
       {"教師課表查詢檔(srsch)", "教學組排課檔(table)", "班級課表查詢檔(clsch)", "學年度"})
    EXPECT_FALSE(screen.enabled(disabled)) << disabled;

  screen.fill(copy_folder, "  ");
  EXPECT_EQ(screen.text(copy_folder), "");
  clerk.will_say_yes();
  screen.click("班級代碼檔(class)").click("開始上傳");
  EXPECT_THAT(clerk.heard(), ElementsAre(StartsWith("您確定"), "指定目錄不可以是空白"));
  EXPECT_EQ(stored_folder(), sample_folder);

  fs::create_directory(office.app_root / "portal");
  // The blanks around the text are dropped and a closing backslash is added for the setting, while
  // the box shows the folder as the disk spells it, "portal".
  screen.fill(copy_folder, R"( \ostrel\PORTAL )");
  EXPECT_EQ(screen.text(copy_folder), shown("portal"));
  EXPECT_EQ(stored_folder(), R"(\ostrel\PORTAL\)") << "as typed, for an installation that moves";
  clerk.will_say_yes();
  screen.click("教師代碼檔(sir)").click("專案資料庫(ostrel)").click("開始上傳");
  EXPECT_THAT(clerk.heard(), ElementsAre(StartsWith("您確定"), "上傳完畢"));
  EXPECT_TRUE(screen.shows("上傳工作結束"));
  EXPECT_THAT(files_in(office.app_root / "portal"), ElementsAre("class.dbf", "ostrel.dbf", "sir.dbf"));
  EXPECT_EQ(read_dbf<Class>(office.app_root / "portal/class.dbf").size(), store.from<Class>().count());

  // Backing out of the chooser empties the box and keeps the folder.
  screen.click("choose");
  EXPECT_EQ(screen.text(copy_folder), "");
  EXPECT_EQ(stored_folder(), R"(\ostrel\PORTAL\)");
  clerk.will_choose(web());
  screen.click("choose");
  EXPECT_EQ(stored_folder(), basic::folder_text(web().string()));
}

TEST_F(PortalScreensTest, TheMergeShowsALinePerTableAndNoSuccessAfterAFailure) {
  const Driver screen = open("upweb");
  EXPECT_EQ(screen.text("[目地資料夾]"), shown("web"));
  EXPECT_EQ(screen.text("學年度"), "115");
  EXPECT_EQ(screen.text("入學年度"), "113");
  EXPECT_FALSE(screen.enabled("教學組排課檔(table)"));
  screen.click("教師代碼檔(sir)").click("班級代碼檔(class)").click("缺曠紀錄檔(absence)");
  const QSize opened = screen.widget().size();

  // The copy has not yet put class.dbf into the portal's folder.
  clerk.will_say_yes();
  // sir is finished before class fails, so its line stays, but the closing line for all files must
  // not appear.
  screen.click("上傳");
  EXPECT_THAT(clerk.heard(), ElementsAre(StartsWith("您確定"), HasSubstr("class.dbf")));
  EXPECT_TRUE(screen.shows("sir 上傳中完畢!"));
  EXPECT_FALSE(screen.shows("全部檔案上傳完畢!"));

  (void)maintenance::copy_to_portal(office, web(), std::vector<std::string>{"class"});
  for (int run = 0; run < 2; ++run) {
    clerk.will_say_yes();
    screen.click("上傳");
    EXPECT_THAT(clerk.heard(), ElementsAre(StartsWith("您確定")));
    EXPECT_TRUE(screen.shows("class 共新增0筆資料，更新0筆資料!"));
    // The first run gives the portal its absence rows, so the line of zeros can come only from the
    // second; class was copied just above and has nothing new in either run.
    EXPECT_EQ(screen.shows("absence 共新增0筆資料，更新0筆資料!"), run == 1);
    EXPECT_TRUE(screen.shows("全部檔案上傳完畢!"));
  }
  screen.picture();
  EXPECT_EQ(screen.widget().size(), opened);
  // expandedTo takes the larger width and the larger height, so equality means that the size hint
  // exceeds the opened size in neither direction.
  EXPECT_EQ(opened.expandedTo(screen.widget().sizeHint()), opened) << "the lines have room from the opening";
  EXPECT_FALSE(read_dbf<Absence>(web() / "absence.dbf").empty());
}

TEST_F(PortalScreensTest, TheUserScreenHidesThePasswordAndTellsTheCounts) {
  const Driver screen = open("usrtable");
  EXPECT_TRUE(screen.shows("密碼預設為【****】"));
  EXPECT_FALSE(screen.shows("1234"));
  // The explanation follows the setting, and the screen opens large enough for it.
  for (const QWidget* part : {&screen.find<QWidget>("入學年度"), &screen.find<QWidget>("開始新增")}) {
    // The visible region equals the whole rectangle only when nothing cuts the widget off.
    EXPECT_EQ(part->visibleRegion().boundingRect(), part->rect()) << part->metaObject()->className();
  }

  clerk.will_say_yes();
  screen.click("開始新增");
  const Texts heard = clerk.heard();
  ASSERT_EQ(heard.size(), 2);
  EXPECT_THAT(heard[1], StartsWith("新增學生共："));
  // The count is right-aligned in four places, so 12 teachers would read as two blanks and 12.
  EXPECT_THAT(heard[1], HasSubstr(fmt::format("新增教師共：{:4}筆資料", store.from<Sir>().count())));
  EXPECT_THAT(heard[1], HasSubstr("刪除已退學學生共：   0筆資料"));

  clerk.will_say_yes();
  // The click before has added the students and teachers, so the right click adds none; its third
  // line counts students without a record instead of withdrawn ones.
  screen.right_click("開始新增");
  EXPECT_THAT(clerk.heard().back(),
              HasSubstr("新增學生共：   0筆資料\r新增教師共：   0筆資料\r刪除無學籍學生共："));
  clerk.will_say_yes();
  screen.click("刪除離職");
  EXPECT_THAT(clerk.heard().back(), StartsWith("共刪除"));
}

}  // namespace
}  // namespace ostrel::testing
