/*
 * Tests the console screen where a clerk types SQL lines, which are kept as rows of a table and
 * run together. A run takes effect as a whole: a line that fails, is refused or is stopped undoes
 * the lines before it, and the message names a failing line by its place in the grid. The first
 * group of tests covers typing, results, failures and clearing. The second runs on SQLite and
 * PostgreSQL and stops an endless query from its progress window while another connection uses the
 * same database.
 */
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "maintenance/command_console.h"
#include "school/tables.h"
#include "tests/support/form/screen_test.h"
#include "tests/support/test_database.h"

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

  // Registered before the click, because the click does not return until the dialog with the
  // selected rows has been dealt with.
  in_dialog([](const testing::Driver& rows) {
    rows.picture();
    EXPECT_THAT(rows.grid().rows(), ElementsAre("15301111|機械一1"));
    // Typing into the result must leave its row as it was.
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
  // The class table starts empty, so the third line finds a row to copy only because the first has
  // just added one. Copying its id makes a duplicate, which fails, and the first line's row must
  // then go too.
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
  // The name is relative, so a file made by ATTACH would appear in the working directory.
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
  // Clearing leaves no rows at all, and opening the screen supplies one empty line to type in.
  EXPECT_EQ(again.grid().size(), 1);
}

}  // namespace
}  // namespace ostrel::maintenance

namespace ostrel::maintenance {
namespace {

using testing::TestDatabase;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A line that never ends, as each engine was found to run it for good.
std::string endless_line(TestDatabase::Engine engine) {
  // The recursion has no end condition, so x runs 1, 2, 3 and on. The aggregate outside has to
  // read every row before it can give its first, so the query neither finishes nor returns
  // anything meanwhile.
  return fmt::format("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT {} FROM c",
                     engine == TestDatabase::Engine::sqlite ? "max(x)" : "count(*)");
}

/// A store of its own, there before the office opens it, which the console reaches through a connection of
/// its own: on PostgreSQL as a role of its own.
struct OnEngine : ::testing::WithParamInterface<TestDatabase::Engine> {
  // Falls back to SQLite because the fixture is built before SetUp can skip the test, and building
  // it must succeed without a PostgreSQL server.
  TestDatabase database{TestDatabase::available(GetParam()) ? GetParam() : TestDatabase::Engine::sqlite};
};

// OnEngine has to stay the first base: bases are built in the order listed, and ScreenTest is
// given the location of the database that OnEngine holds.
class CommandRunTest : public OnEngine, public testing::ScreenTest {
 protected:
  CommandRunTest() : ScreenTest(testing::Data::empty, database.location()) {}

  void SetUp() override {
    if (!TestDatabase::available(GetParam())) GTEST_SKIP() << "needs scripts/with-postgres";
    if (GetParam() == TestDatabase::Engine::postgres) {
      const std::string role = database.make_role("console");
      store.grant_commands(role);
      office.settings.set(s_console_role, Text(role));
    }
  }

  /// The running window, once it is there.
  static QProgressDialog* running_window() {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->objectName() == "work_window" && window->isVisible())
        return qobject_cast<QProgressDialog*>(window);
    return nullptr;
  }
};

// The name goes by position, so it must follow the order of the values above it.
INSTANTIATE_TEST_SUITE_P(, CommandRunTest,
                         ::testing::Values(TestDatabase::Engine::sqlite, TestDatabase::Engine::postgres),
                         [](const auto& each) { return each.index == 0 ? "sqlite" : "postgres"; });

// While a line runs that never ends the window answers and says that the console's own lines run; 停止 ends
// them soon, leaving nothing of the run, and another PC writes meanwhile where the lines only read.
TEST_P(CommandRunTest, ALineThatNeverEndsIsStoppedByTheClerk) {
  // Plays the other PC: a second connection to the same database.
  const std::unique_ptr<Store> other = store.connect_again(Store::Mode::read_write);
  const testing::Driver screen = open("command");
  const std::string endless = endless_line(GetParam());
  struct Case {
    std::vector<std::string> lines;
    int classes_left;
  };
  // The order matters. In the first case the other connection adds 15301112, which leaves one
  // class; in the second the console's 15301111 is undone and nothing else is written, so the
  // count is still one.
  for (const auto& [lines, classes_left] :
       {Case{{endless}, 1},
        Case{{"INSERT INTO class (cl_no, cl_name) VALUES ('15301111', '機械一1')", endless}, 1}}) {
    store.from<Command>().remove();
    for (const std::string& line : lines) add(Command{.fld = line});
    const bool only_reads = lines.size() == 1;
    // These carry the state from one timer tick to the next: no window yet, window seen, button
    // pressed. Once pressed is set, later ticks do nothing.
    std::optional<Clock::time_point> shown, pressed;
    std::string said;
    QTimer looking;
    QObject::connect(&looking, &QTimer::timeout, [&] {
      QProgressDialog* window = running_window();
      if (!window || pressed) return;
      if (!shown) {
        shown = Clock::now();
        said = window->labelText().toStdString();
        screen.picture();
        testing::Driver(*window).picture();
      }
      // Lets the line run for half a second first, so that the stop meets a query well under way.
      if (Clock::now() - *shown < 500ms) return;
      // Left out when the lines include an insert, since SQLite allows one writer at a time and
      // the console's unfinished run would hold up this one.
      if (only_reads) {
        const auto writing = Clock::now();
        other->insert(Class{.cl_no = "15301112", .cl_name = "機械一2"});
        EXPECT_LT(Clock::now() - writing, 1s) << "another PC writes while the lines only read";
      }
      pressed = Clock::now();
      QTest::mouseClick(window->findChild<QPushButton*>(), Qt::LeftButton);
    });
    // Has to start before the click, which returns only when the run is over; the ticks arrive
    // while the window handles events.
    looking.start(20);
    screen.click("執行");
    // Ends the test here if the button was never pressed, as the next line reads that time; the
    // clerk's messages then tell why the run ended early.
    ASSERT_TRUE(pressed) << fmt::format("{}", fmt::join(clerk.heard(), "\n"));
    EXPECT_LT(Clock::now() - *pressed, 2s);
    EXPECT_THAT(said, HasSubstr("命令視窗的命令正在執行"));
    EXPECT_THAT(said, ::testing::Not(HasSubstr("其他電腦")));
    EXPECT_THAT(clerk.heard(), ElementsAre("已停止執行，所有命令都沒有生效"));
    EXPECT_EQ(store.from<Class>().count(), classes_left);
    EXPECT_EQ(running_window(), nullptr);
  }
  // One class was left by the loop, so this insert makes two and shows that the office's own
  // connection holds no unfinished run.
  store.insert(Class{.cl_no = "15301113", .cl_name = "機械一3"});
  EXPECT_EQ(store.from<Class>().count(), 2) << "the office's next action works";
}

}  // namespace
}  // namespace ostrel::maintenance
