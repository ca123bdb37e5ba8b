/*
 * Tries the clerk that shows real windows: long lists of warnings, the window shown during a wait,
 * messages, and documents handed to the desktop. Telling a message blocks in an event loop of its
 * own, so the tests prepare timers beforehand that find the window, check it and press its button.
 * A flag or a text set by the timer is checked afterwards, since steps that never ran would
 * otherwise go unnoticed.
 */
#include "framework/corvel/desktop_clerk.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "framework/utility/runs.h"
#include "platform/files/open_file.h"
#include "platform/files/paths.h"
#include "tests/support/failures.h"
#include "tests/support/folders.h"
#include "tests/support/form/screen_test.h"
#include "tests/support/held_file.h"

namespace ostrel::testing {
namespace {

// A run's long list of warnings comes in a box that scrolls, so that its button stays on the screen.
TEST(DesktopClerkTest, ALongListOfWarningsScrollsAndItsButtonStaysOnTheScreen) {
  Warnings missing;
  for (int student = 1; student <= 200; ++student)
    missing.add(fmt::format("在[STUDATA]中找不到{:<8}", 510000 + student));
  bool seen = false;
  // Due at once, but it runs only when the box has started its event loop, by which time the box
  // is the active modal window.
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    const auto* list = box->findChild<QPlainTextEdit*>();
    ASSERT_NE(list, nullptr);
    // Each warning makes a text block of its own, so 200 students give 200 blocks.
    EXPECT_EQ(list->document()->blockCount(), 200);
    EXPECT_EQ(box->findChild<QLabel*>()->text().toStdString(), "下列學生沒有學籍資料，沒有列入：");
    EXPECT_LE(box->height(), box->screen()->availableGeometry().height());
    Driver(*box).picture();
    seen = true;
    box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  DesktopClerk clerk;
  missing.tell(clerk, "下列學生沒有學籍資料，沒有列入：");
  EXPECT_TRUE(seen);
}

using namespace std::chrono_literals;

// Finds the first visible top-level window of the given type, or null. Hidden ones are passed
// over, since a window may be hidden before it is deleted.
template <class Window>
Window* shown() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<Window*>(window); found && found->isVisible()) return found;
  return nullptr;
}

QProgressDialog* waiting_window() {
  return shown<QProgressDialog>();
}

TEST(DesktopClerkTest, ALongWaitShowsAWindowWhoseButtonGivesItUp) {
  DesktopClerk clerk;
  EXPECT_TRUE(clerk.keeps_waiting(300ms));
  EXPECT_EQ(waiting_window(), nullptr) << "a short wait goes unseen";

  // The argument is the time waited so far, not a time to sleep: 300 ms shows nothing, while 2500
  // ms shows the window and is told in whole seconds as 2.
  EXPECT_TRUE(clerk.keeps_waiting(2500ms));
  QProgressDialog* window = waiting_window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->labelText().contains("其他電腦正在寫入資料庫"));
  EXPECT_TRUE(window->labelText().contains("已等候 2 秒"));
  // The click is only remembered; the next call returns false, and that is how the waiting caller
  // learns to give up.
  QTest::mouseClick(window->findChild<QPushButton*>(), Qt::LeftButton);
  EXPECT_FALSE(clerk.keeps_waiting(2600ms));

  EXPECT_TRUE(clerk.keeps_waiting(1500ms)) << "the next wait asks anew";
  ASSERT_NE(waiting_window(), nullptr);
  QTest::qWait(700);
  EXPECT_EQ(waiting_window(), nullptr) << "the window goes once the waits stop";
}

// The wait window goes half a second after the last wait, by itself; a message told meanwhile, and left open
// past that, must not go with it.
TEST(DesktopClerkTest, AMessageToldJustAfterAWaitOutlivesTheWaitWindow) {
  DesktopClerk clerk;
  ASSERT_TRUE(clerk.keeps_waiting(1500ms));
  // A QPointer becomes null when its window is deleted, so the timer below can check that without
  // touching a dead object.
  const QPointer<QProgressDialog> window = waiting_window();
  ASSERT_NE(window, nullptr);
  // A message box could take the active window as its parent, and Qt deletes children along with
  // their parent, which is the case tried here.
  testing::activate(*window);
  bool answered = false;
  // One second is well past the half second after which the wait window goes, so the message is
  // looked at when that has already happened.
  QTimer::singleShot(1000, [&] {
    QMessageBox* box = shown<QMessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(window, nullptr) << "the wait window has gone meanwhile";
    EXPECT_EQ(box->text().toStdString(), "存檔完畢");
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    answered = true;
  });
  clerk.tell("存檔完畢");
  EXPECT_TRUE(answered);
}

// The timer fires only while the wait lets the program answer; were it frozen, the lock would fail only after
// its whole wait, with nothing seen.
TEST(DesktopClerkTest, AFileThatAnotherProgramHoldsIsWaitedForInAWindowThatAnswers) {
  TempFolder folder;
  const std::filesystem::path file = folder / "sltcor.dbf";
  write_bytes(file, "");
  const HeldByAnotherProgram held(file, HeldByAnotherProgram::Way::record);
  DesktopClerk clerk;
  // The hook is static and holds a reference to this test's clerk, so it is cleared below before
  // the clerk goes.
  OpenFile::while_waiting = [&](const std::filesystem::path& waiting_for, std::chrono::milliseconds waited) {
    return clerk.keeps_waiting_for(waiting_for, waited);
  };
  std::string seen;
  QTimer looking;
  QObject::connect(&looking, &QTimer::timeout, [&] {
    // The timer keeps firing, so the empty text is what limits this to one click.
    if (QProgressDialog* window = waiting_window(); window && seen.empty()) {
      seen = window->labelText().toStdString();
      QTest::mouseClick(window->findChild<QPushButton*>(), Qt::LeftButton);
    }
  });
  looking.start(50);
  OpenFile open(file, OpenFile::Mode::update);
  // Pressing the button makes the hook return false; the lock then stops waiting and fails with
  // the file's name.
  EXPECT_THAT([&] { open.lock(); }, FailsSaying(path_text(file) + "：檔案正在使用中"));
  OpenFile::while_waiting = nullptr;
  EXPECT_THAT(seen, ::testing::HasSubstr("其他程式正在使用檔案 " + path_text(file)));
}

// Where no program takes a kind of file, the desktop's opener only says so in its exit status.
TEST(DesktopClerkTest, AFileThatTheDesktopCannotOpenIsNamedWithAWayToItsFolder) {
  TempFolder folder;
  const std::filesystem::path opened = folder / "opened.txt";
  write_bytes(folder / "bin/xdg-open",
              fmt::format("#!/bin/sh\necho \"$1\" >> '{}'\nexit 3\n", opened.string()));
  std::filesystem::permissions(folder / "bin/xdg-open", std::filesystem::perms::owner_all);
  // Copied into a string, because the pointer from getenv may not survive the setenv that follows.
  const std::string path = std::getenv("PATH");
  setenv("PATH", (folder / "bin").c_str(), 1);
  const std::filesystem::path workbook = folder / "output/名單-1.xlsx";
  write_bytes(workbook, "");

  // The message waits for the clerk inside the event loop, so the test answers it from a timer.
  std::string told;
  QTimer answer;
  // A repeating timer, because the message comes only when the opener has ended, at no fixed
  // moment.
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QMessageBox* box = shown<QMessageBox>();
    if (!box) return;
    told = box->text().toStdString();
    Driver(*box).picture();
    for (QAbstractButton* button : box->buttons())
      if (button->text() == "開啟資料夾") button->click();
  });
  answer.start(20);
  DesktopClerk clerk;
  EXPECT_TRUE(clerk.open_document(workbook)) << "the opener's answer comes later";
  // Two lines are expected: the workbook from the first try, and its folder once the button is
  // pressed.
  EXPECT_TRUE(QTest::qWaitFor([&] { return std::ranges::count(bytes_of(opened), '\n') == 2; }, 5000));
  // Gives a second message time to appear; otherwise the last check would pass merely by looking
  // too early.
  QTest::qWait(100);
  setenv("PATH", path.c_str(), 1);

  EXPECT_EQ(told, not_opened_text(workbook));
  EXPECT_THAT(told, ::testing::HasSubstr("「名單-1.xlsx」"));
  EXPECT_EQ(bytes_of(opened), fmt::format("{}\n{}\n", workbook.string(), workbook.parent_path().string()))
      << "the button hands over the folder";
  EXPECT_EQ(shown<QMessageBox>(), nullptr) << "a folder that does not open is not told again";
}

}  // namespace
}  // namespace ostrel::testing
