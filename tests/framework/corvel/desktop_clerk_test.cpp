#include "framework/corvel/desktop_clerk.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "framework/utility/runs.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

// A run's long list of warnings comes in a box that scrolls, so that its button stays on the screen.
TEST(DesktopClerkTest, ALongListOfWarningsScrollsAndItsButtonStaysOnTheScreen) {
  Warnings missing;
  for (int student = 1; student <= 200; ++student)
    missing.add(fmt::format("在[STUDATA]中找不到{:<8}", 510000 + student));
  bool seen = false;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    const auto* list = box->findChild<QPlainTextEdit*>();
    ASSERT_NE(list, nullptr);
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

QProgressDialog* waiting_window() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QProgressDialog*>(window); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}

TEST(DesktopClerkTest, ALongWaitShowsAWindowWhoseButtonGivesItUp) {
  DesktopClerk clerk;
  EXPECT_TRUE(clerk.keeps_waiting(300ms));
  EXPECT_EQ(waiting_window(), nullptr) << "a short wait goes unseen";

  EXPECT_TRUE(clerk.keeps_waiting(2500ms));
  QProgressDialog* window = waiting_window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->labelText().contains("其他電腦正在寫入資料庫"));
  EXPECT_TRUE(window->labelText().contains("已等候 2 秒"));
  QTest::mouseClick(window->findChild<QPushButton*>(), Qt::LeftButton);
  EXPECT_FALSE(clerk.keeps_waiting(2600ms));

  EXPECT_TRUE(clerk.keeps_waiting(1500ms)) << "the next wait asks anew";
  ASSERT_NE(waiting_window(), nullptr);
  QTest::qWait(700);
  EXPECT_EQ(waiting_window(), nullptr) << "the window goes once the waits stop";
}

}  // namespace
}  // namespace ostrel::testing
