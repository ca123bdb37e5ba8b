#include "school/tables.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::maintenance {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using CommandScreenTest = testing::ScreenTest;

TEST_F(CommandScreenTest, LinesTypedInTheGridRunInOrderAndASelectionIsShownReadOnly) {
  const testing::Driver screen = open("command");
  ASSERT_EQ(screen.grid().size(), 1);
  screen.grid().keys("INSERT INTO class (cl_no, cl_name) VALUES ('15301111', '機械一1')\n");
  screen.key(Qt::Key_Down).grid().keys("  \n");
  screen.key(Qt::Key_Down).grid().keys("select cl_no, cl_name from class\n");
  EXPECT_EQ(store.from<Command>().count(), 3);
  screen.picture();

  in_dialog([](const testing::Driver& rows) {
    rows.picture();
    EXPECT_THAT(rows.grid().rows(), ElementsAre("15301111|機械一1"));
    rows.grid().keys("x\n");
    EXPECT_THAT(rows.grid().rows(), ElementsAre("15301111|機械一1"));
  });
  screen.click("執行");
  EXPECT_THAT(clerk.heard(), ElementsAre("命令執行完畢\n第 1 行：異動 1 筆資料\n第 3 行：查到 1 筆資料"));
  EXPECT_EQ(store.from<Class>().count(), 1);
  EXPECT_EQ(store.from<Command>().count(), 3);
  EXPECT_TRUE(screen.is_open());
}

TEST_F(CommandScreenTest, AFailingOrRefusedLineChangesNothingAndIsNamed) {
  for (const char* line : {"INSERT INTO class (cl_no) VALUES ('15301111')", "DELETE FROM scou",
                           "INSERT INTO class (id) SELECT id FROM class"})
    add(Command{.fld = line});
  const testing::Driver screen = open("command");
  screen.click("執行");
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("第 3 行命令無法執行")));
  EXPECT_FALSE(store.from<Class>().exists());

  store.from<Command>().remove();
  add(Command{.fld = "INSERT INTO class (cl_no) VALUES ('15301111')"});
  add(Command{.fld = "ATTACH DATABASE 'elsewhere.db' AS other"});
  screen.click("執行");
  EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("第 2 行命令無法執行")));
  EXPECT_FALSE(store.from<Class>().exists());
  EXPECT_FALSE(std::filesystem::exists("elsewhere.db"));
  EXPECT_TRUE(screen.is_open());
}

TEST_F(CommandScreenTest, ClearingLeavesNoLineUntilTheNextOpening) {
  add(Command{.fld = "SELECT 1"});
  {
    const testing::Driver screen = open("command");
    screen.click("清除");
    EXPECT_EQ(screen.grid().size(), 0);
    EXPECT_FALSE(store.from<Command>().exists());
    screen.click("執行");
    EXPECT_THAT(clerk.heard(), ElementsAre("沒有可執行的命令"));
    screen.close();
  }
  const testing::Driver again = open("command");
  EXPECT_EQ(again.grid().size(), 1);
}

}  // namespace
}  // namespace ostrel::maintenance
