/*
 * Frames the program: the constructor gives Desk the workspace in which screens open, and start()
 * logs the operator in before it builds the menu. A menu choice then runs through choose(), which
 * opens a screen, the printer dialog or the question about leaving.
 */
#include "app/form/main_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>

#include "app/form/chkpwd.h"
#include "framework/corvel/directory.h"

namespace ostrel::app {

MainWindow::MainWindow(Office& office, Action quit) : office_(office), quit_(std::move(quit)) {
  auto& workspace = *new QMdiArea;
  workspace.setBackground(QColor(100, 130, 160));
  setCentralWidget(&workspace);
  Desk::current().set_workspace(workspace);
  // CustomizeWindowHint without a close button hint leaves the title bar without that button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
  resize(1280, 720);

  set_caption("澄垣【註冊組】管理系統(學年學分[v8.0327版) ", office.settings.system_name());
  office.on_new_settings = [this] {
    set_caption("澄垣學籍系統(學年學分版) ", office_.settings.get(setting::s_ttl));
  };
}

// The callback holds this window, and the office is only referred to and may live on, so it is
// emptied first. The screens go while the workspace still exists, before the base class deletes
// its children.
MainWindow::~MainWindow() {
  office_.on_new_settings = {};
  Desk::current().discard_screens();
}

bool MainWindow::start() {
  showMaximized();
  if (!log_in(office_)) return false;
  for (const MenuItem& pad : mainmenu()) add_item(*menuBar(), pad);
  return true;
}

void MainWindow::set_caption(std::string_view product, const Text& school) {
  setWindowTitle(qt(fmt::format("{}{}<{:2}學年度第{}學期第{}考次>)", product, school.trimmed(),
                                office_.term.year, office_.term.gvarul(), office_.exam)));
}

void MainWindow::add_item(QWidget& menu, const MenuItem& item) {
  if (item.items.empty()) {
    QAction& action = *menu.addAction(qt(item.caption));
    action.setEnabled(item.enabled);
    // Runs long after this call, so it keeps a copy of the screen's name and no reference to the
    // item.
    connect(&action, &QAction::triggered, this,
            [this, screen = item.screen] { guarded(office_.clerk, [&] { choose(screen); }); });
    return;
  }
  auto& drop_down = *new QMenu(qt(item.caption), &menu);
  menu.addAction(drop_down.menuAction());
  for (const MenuItem& each : item.items) {
    if (!drop_down.isEmpty()) drop_down.addSeparator();
    add_item(drop_down, each);
  }
}

void MainWindow::choose(std::string_view screen) {
  // The menu takes no focus, so a box that is being typed in has not been left.
  for (Screen* open : Desk::current().screens()) open->react([] {});
  if (screen == exit_question) return ask_to_exit();
  if (screen == printer_chooser) {
    QPrinter printer;
    QPrintDialog(&printer, this).exec();
    return;
  }
  open_screen(office_, screen);
}

void MainWindow::ask_to_exit() {
  if (!office_.clerk.ask("要離開了嗎?別忘了要定期備份資料哦!", Icon::exclamation)) return;
  for (Screen* open : Desk::current().screens()) open->close();
  quit_();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Refuses a request to close unless the session is being saved; otherwise the way out is
  // ask_to_exit.
  event->setAccepted(qApp->isSavingSession());
}

}  // namespace ostrel::app
