#pragma once

#include <QMainWindow>

#include "app/mainmenu.h"
#include "framework/corvel/desk.h"

namespace ostrel::app {

class MainWindow : public QMainWindow {
 public:
  /// `quit` ends the program.
  MainWindow(Office& office, Action quit);
  ~MainWindow() override;

  /// Shows the window, logs the operator in and installs the menu. False when the program is to end.
  bool start();

 private:
  void set_caption(std::string_view product, const Text& school);
  void add_item(QWidget& menu, const MenuItem& item);
  void choose(std::string_view screen);
  void ask_to_exit();
  void closeEvent(QCloseEvent* event) override;

  Office& office_;
  Action quit_;
};

}  // namespace ostrel::app
