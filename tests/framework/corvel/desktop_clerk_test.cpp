#include "framework/corvel/desktop_clerk.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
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

}  // namespace
}  // namespace ostrel::testing
