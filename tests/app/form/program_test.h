#pragma once

#include <QMenuBar>
#include <QTest>

#include "app/form/main_window.h"
#include "tests/support/form/screen_test.h"

namespace ostrel::app {

/// The whole program: its main window, login and menu.
class ProgramTest : public testing::ScreenTest {
 protected:
  using ScreenTest::ScreenTest;

  /// Starts it, typing these keys into the login.
  bool start(std::string keys) {
    in_dialog([keys](const testing::Driver& login) { login.keys(keys); });
    window.emplace(office, [this] { ended = true; });
    return window->start();
  }

  /// Goes through the menu, from a pad to an item, and returns the screen that it opened.
  testing::Driver menu(std::initializer_list<std::string_view> captions) {
    testing::activate(*window);
    QWidget* open = window->menuBar();
    for (const std::string_view caption : captions) {
      const auto actions = open->actions();
      QAction& action = **std::ranges::find_if(actions, [&](QAction* each) {
        return each->text() == qt(caption) || each->text().startsWith(qt(caption) + "(&");
      });
      if (auto* drop_down = qobject_cast<QMenu*>(open)) {
        drop_down->setActiveAction(&action);
        QTest::keyClick(drop_down, Qt::Key_Return);
      } else {
        QTest::mouseClick(open, Qt::LeftButton, {}, window->menuBar()->actionGeometry(&action).center());
      }
      open = action.menu();
    }
    return newest();
  }

  std::string caption() const { return window->windowTitle().toStdString(); }

  std::optional<MainWindow> window;
  bool ended = false;
};

}  // namespace ostrel::app
