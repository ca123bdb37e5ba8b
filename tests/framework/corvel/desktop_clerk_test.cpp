#include "framework/corvel/desktop_clerk.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include "tests/support/form/screen_test.h"

namespace ostrel::testing {
namespace {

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
