// Waits for another PC as the office meets them: the real message boxes and wait windows, and nobody at the
// desk until the result is told.
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "framework/corvel/corvel.h"
#include "framework/corvel/desktop_clerk.h"
#include "framework/corvel/directory.h"
#include "maintenance/command_console.h"
#include "school/password.h"
#include "school/tables.h"
#include "tests/support/form/screen_test.h"
#include "tests/support/test_database.h"

namespace ostrel::maintenance {
namespace {

using testing::TestDatabase;
using namespace std::chrono_literals;

/// Saves a class and says so.
class SavingScreen : public Screen {
 public:
  explicit SavingScreen(Office& office) : Screen(office, "存檔") {
    lay_out(Column{Button{"存檔", [this] {
                            store_.insert(Class{.cl_no = "15301112", .cl_name = "機械一2"});
                            clerk_.tell("存檔完畢");
                          }}});
  }
};

const Offer<SavingScreen> saving{"saving"};

struct Case {
  TestDatabase::Engine engine;
  std::chrono::milliseconds held;
};

/// A store there before the office opens it, whose clerk is the desktop's.
struct OnEngine : ::testing::WithParamInterface<Case> {
  TestDatabase database{TestDatabase::available(GetParam().engine) ? GetParam().engine
                                                                   : TestDatabase::Engine::sqlite};
};

class WaitTest : public OnEngine, public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TestDatabase::available(GetParam().engine)) GTEST_SKIP() << "needs scripts/with-postgres";
    use_cheapest_password_hashes();
    office.emplace(folder / "ostrel", clerk, database.location());
    office->store.insert(Class{.cl_no = "15301111", .cl_name = "機械一1"});
    if (GetParam().engine == TestDatabase::Engine::postgres) {
      const std::string role = database.make_role("console");
      office->store.grant_commands(role);
      office->settings.set(s_console_role, Text(role));
    }
  }

  void TearDown() override { desk.discard_screens(); }

  /// Presses the button while another connection holds the locks for the case's time, and gives what the
  /// message said that came once the wait was over. The message is left open for a second, past the end of
  /// any wait window, before it is answered.
  std::string waited(std::string_view screen_name, std::string_view button) {
    const testing::Driver screen(open_screen(*office, screen_name));
    testing::activate(screen.widget());
    std::string said;
    std::optional<std::chrono::steady_clock::time_point> shown;
    QTimer looking;
    QObject::connect(&looking, &QTimer::timeout, [&] {
      QMessageBox* box = nullptr;
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<QMessageBox*>(window); found && found->isVisible()) box = found;
      if (!box) return;
      if (!shown) {
        shown = std::chrono::steady_clock::now();
        said = box->text().toStdString();
      }
      if (std::chrono::steady_clock::now() - *shown < 1s) return;
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    looking.start(50);
    const std::jthread other = database.locked_elsewhere("class", GetParam().held);
    screen.click(button);
    return said;
  }

  testing::TempFolder folder;
  DesktopClerk clerk;
  std::optional<Office> office;
  testing::ScriptedDesk desk;
};

std::string name_of(const ::testing::TestParamInfo<Case>& each) {
  return fmt::format("{}{}ms", each.param.engine == TestDatabase::Engine::sqlite ? "sqlite" : "postgres",
                     each.param.held.count());
}

INSTANTIATE_TEST_SUITE_P(, WaitTest,
                         ::testing::Values(Case{TestDatabase::Engine::sqlite, 1500ms},
                                           Case{TestDatabase::Engine::postgres, 1500ms},
                                           Case{TestDatabase::Engine::sqlite, 3000ms},
                                           Case{TestDatabase::Engine::postgres, 3000ms},
                                           Case{TestDatabase::Engine::sqlite, 5000ms},
                                           Case{TestDatabase::Engine::postgres, 5000ms}),
                         name_of);

TEST_P(WaitTest, ASavingScreenThatWaitsForAnotherPCTellsItsResult) {
  EXPECT_EQ(waited("saving", "存檔"), "存檔完畢");
  EXPECT_EQ(office->store.from<Class>().count(), 2);
}

TEST_P(WaitTest, AConsoleRunThatWaitsForAnotherPCTellsItsResult) {
  office->store.insert(Command{.fld = "SELECT count(*) FROM class"});
  office->store.insert(Command{.fld = "UPDATE class SET cl_name = '機械一甲'"});
  desk.scripts.push_back(
      [](const testing::Driver& rows) { EXPECT_THAT(rows.grid().rows(), ::testing::ElementsAre("1")); });
  EXPECT_EQ(waited("command", "執行"), "命令執行完畢\n第 1 行：查到 1 筆資料\n第 2 行：異動 1 筆資料");
  EXPECT_EQ(office->store.from<Class>().first()->cl_name, "機械一甲");
}

}  // namespace
}  // namespace ostrel::maintenance
