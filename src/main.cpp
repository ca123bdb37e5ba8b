/*
 * Starts the program as a desktop application or as a command-line tool, depending on the words
 * after its name. An optional "--root" with a folder comes first; after it, nothing opens the main
 * window, "admin" runs an administration command and "--help" prints the usage. What is thrown on
 * the way ends in main, as a message on standard error and a failing exit code.
 */
#include <iostream>

#include <QApplication>
#include <QStandardPaths>

#include "app/admin.h"
#include "app/form/main_window.h"
#include "framework/corvel/desktop_clerk.h"
#include "framework/corvel/look.h"
#include "platform/files/paths.h"

namespace ostrel::app {
namespace {

std::filesystem::path default_root() {
  return text_path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) /
         "ostrel";
}

bool has_display() {
#ifdef Q_OS_LINUX
  return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                             std::not_fn(qEnvironmentVariableIsEmpty));
#else
  return true;
#endif
}

int run_desktop(const std::filesystem::path& root, char** argv) {
  // Asked before QApplication is made, because Qt aborts the process when it finds no display, and
  // no exception could then be reported.
  if (!has_display()) throw Failure("沒有可用的顯示器(未設定 DISPLAY)，無法開啟視窗");
  // QApplication keeps a reference to this variable, so it must outlive the application. The value
  // 1 shows Qt the program's name alone.
  int argc = 1;
  const QApplication application(argc, argv);
  dress_application();
  // The event loop ends through the callback given to MainWindow, not whenever the last window
  // happens to close.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setDesktopFileName("ostrel");
  QApplication::setWindowIcon(QIcon(qt(path_text(shipped_folder() / "pict/ostrel.png"))));

  DesktopClerk clerk;
  const bool ran = guarded(clerk, [&] {
    Office office(root, clerk);
    const Desk desk;
    MainWindow window(office, [] { QApplication::exit(); });
    if (window.start()) QApplication::exec();
  });
  return ran ? EXIT_SUCCESS : EXIT_FAILURE;
}

int run(std::span<const std::string> words, char** argv) {
  std::filesystem::path root = default_root();
  // A "--root" without a folder is not taken off and ends in the usage failure below.
  if (words.size() >= 2 && words[0] == "--root") {
    root = text_path(words[1]);
    words = words.subspan(2);
  }
  if (words.empty()) return run_desktop(root, argv);
  if (words[0] != "admin" && words[0] != "--help") throw Failure(usage);
  std::cout << (words[0] == "--help" ? usage : run_admin(root, words.subspan(1), read_secret_line)) << '\n';
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace ostrel::app

int main(int argc, char** argv) {
  try {
    return ostrel::app::run(std::vector<std::string>(argv + 1, argv + argc), argv);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
