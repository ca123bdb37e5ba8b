/*
 * Presses the start buttons of the backup and portal screens and measures how long the event loop
 * stands still meanwhile. Each press opens a screen, sets a Listener ticking and clicks; the click
 * returns once its handlers are done, so ticks during the job come only when the job lets the
 * event loop turn. The longest gap, with the work window's words at both ends, goes out as one
 * printed line.
 */
#include "bench/answers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QProgressDialog>
#include <QTimer>

#include "basic/web_folder.h"
#include "framework/corvel/desk.h"
#include "framework/corvel/directory.h"
#include "framework/corvel/qt_text.h"
#include "maintenance/backup_archive.h"
#include "platform/files/paths.h"

namespace ostrel::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// The longest wait between two turns of the event loop, and what the work window showed at either end.
struct Silence {
  Seconds longest{};
  std::string before, after;
};

/// Finds it by a timer that asks for a turn every 10 ms.
class Listener {
 public:
  Listener() {
    ticks_.setInterval(10);
    QObject::connect(&ticks_, &QTimer::timeout, [this] { tick(); });
    ticks_.start();
  }

  /// Also once the job is done, for what it did after it last answered.
  void tick() {
    const Clock::time_point now = Clock::now();
    const std::string said = shown();
    // Ticks at 0, 10 and 250 ms leave 240 ms as the longest; a later gap of equal length does not
    // replace it.
    if (now - last_ > heard.longest) heard = {now - last_, last_said_, said};
    last_ = now;
    last_said_ = said;
  }

  Silence heard;

 private:
  static std::string shown() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      // Hidden dialogs also stand among the top-level widgets, so only a visible one counts. A
      // value of 253 reads as 25.3%.
      if (auto* work = qobject_cast<QProgressDialog*>(window); work && work->isVisible())
        return fmt::format("{} ({:.1f}%)", work->labelText().toStdString(), work->value() / 10.0);
    }
    return "-";
  }

  QTimer ticks_;
  Clock::time_point last_ = Clock::now();
  std::string last_said_ = "-";
};

// The text must match exactly, the mnemonic's "&" included. The screen keeps the button, so the
// reference must not outlive the screen.
QAbstractButton& button(Screen& screen, const QString& text) {
  for (QAbstractButton* each : screen.findChildren<QAbstractButton*>())
    if (each->text() == text) return *each;
  throw std::runtime_error("no button " + text.toStdString());
}

/// From the press of the button until the job is done.
Silence press(Office& office, const std::string& name, const QString& start, bool tick_every_table = false) {
  const Desk desk;
  Screen& screen = open_screen(office, name);
  if (tick_every_table) {
    // A click toggles, so a box that is already ticked is passed over, or it would be cleared.
    for (QCheckBox* box : screen.findChildren<QCheckBox*>())
      if (box->isEnabled() && !box->isChecked()) box->click();
  }
  Listener listener;
  button(screen, start).click();
  listener.tick();
  return listener.heard;
}

void print_line(const std::string& job, const std::string& engine, const Silence& silence) {
  fmt::print("{:<28}{:<10}{:>8.0f}  {} -> {}\n", job, engine, silence.longest.count() * 1000, silence.before,
             silence.after);
}

}  // namespace

void print_answers(Schools& schools, const std::string& engine) {
  Office& office = schools.with(10, engine).office();
  fmt::print("\n{:<28}{:<10}{:>8}  {}\n", "screen", "engine", "most ms", "between");

  const fs::path archive = maintenance::day_archive(office, "KTBAK");
  fs::remove_all(archive.parent_path());
  print_line("package, fresh", engine, press(office, "package", "開始打包(&G)"));
  // Meets the archive folder as the first press left it, so the order of these two presses
  // matters.
  print_line("package, same day", engine, press(office, "package", "開始打包(&G)"));
  fs::remove_all(archive.parent_path());

  const fs::path portal = office.app_root / "portal-answers";
  fs::remove_all(portal);
  fs::create_directories(portal);
  // The office outlives this function, so its own folder is kept here and put back after the
  // press.
  const Text stored = office.settings.get(basic::s_wdir);
  office.settings.set(basic::s_wdir, Text(path_text(portal)));
  print_line("upwebdata, whole copy", engine, press(office, "upwebdata", "開始上傳(&U)", true));
  office.settings.set(basic::s_wdir, stored);
  fs::remove_all(portal);
}

}  // namespace ostrel::bench
