/*
 * Keeps a progress dialog responsive during a job that would otherwise block the event loop. The
 * goes_on() overloads chain down to the last, which returns false once the dialog is cancelled, so
 * the job has to call one of them regularly and stop by itself on false.
 */
#include "framework/corvel/work_window.h"

#include <QApplication>

#include "framework/corvel/passing_window.h"
#include "framework/corvel/qt_text.h"
#include "framework/utility/clerk.h"

namespace ostrel {

namespace {

/// Often enough that the window never seems to hang, seldom enough to cost nothing.
constexpr int answer_every_ms = 50;
constexpr int steps = 1000;

}  // namespace

WorkWindow::WorkWindow(QWidget* over, std::string_view text, WorkLook look) : window_(over) {
  window_.setObjectName("work_window");
  mark_passing(window_);
  window_.setWindowTitle(qt(usual_title));
  window_.setLabelText(qt(text));
  window_.setCancelButtonText(qt(look.stop));
  // With both ends at 0 Qt draws a busy bar without a percentage.
  window_.setRange(0, look.share ? steps : 0);
  window_.setWindowModality(Qt::ApplicationModal);
  window_.setMinimumDuration(0);
  // Otherwise Qt would reset and hide the dialog at the maximum, while the job may still be
  // finishing.
  window_.setAutoClose(false);
  window_.setAutoReset(false);
  window_.setValue(0);
  window_.show();
  QApplication::processEvents();
  answered_.start();
}

bool WorkWindow::goes_on(std::string_view text, double done) {
  // A share of 0.256 sets the bar to 256 of 1000; 1.2 counts as 1.
  window_.setValue(static_cast<int>(std::clamp(done, 0.0, 1.0) * steps));
  return goes_on(text);
}

bool WorkWindow::goes_on(std::string_view text) {
  if (const QString shown = qt(text); window_.labelText() != shown) window_.setLabelText(shown);
  return goes_on();
}

bool WorkWindow::goes_on() {
  if (answered_.hasExpired(answer_every_ms)) {
    QApplication::processEvents();
    answered_.restart();
  }
  return !window_.wasCanceled();
}

}  // namespace ostrel
