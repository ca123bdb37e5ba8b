/*
 * Keeps the mark as a dynamic property on the window itself, and finds the nearest window that
 * counts by climbing from parent to parent until none is left.
 */
#include "framework/corvel/passing_window.h"

#include <QApplication>

namespace ostrel {
namespace {

constexpr const char* passing = "ostrel_passing";

QWidget* below(const QWidget& window) {
  return window.parentWidget() ? window.parentWidget()->window() : nullptr;
}

}  // namespace

void mark_passing(QWidget& window) {
  window.setProperty(passing, true);
}

QWidget* owner_window() {
  QWidget* window = QApplication::activeWindow();
  while (window && window->property(passing).toBool()) window = below(*window);
  return window;
}

QWidget* blocking_dialog() {
  QWidget* window = QApplication::activeModalWidget();
  // The climb may reach a modeless parent, which blocks nothing and is passed over too.
  while (window && (window->property(passing).toBool() || window->windowModality() == Qt::NonModal))
    window = below(*window);
  return window;
}

}  // namespace ostrel
