#pragma once

#include <QWidget>

namespace ostrel {

/// Marks a window that comes and goes by itself with a wait or a job, such as the window of a wait for
/// another PC, which is deleted once the waits stop. No other window may be its child: it would go with it.
void mark_passing(QWidget& window);

/// What a new message or dialog is shown over: the active window, or the window below it where that one
/// passes; null for none.
QWidget* owner_window();

/// The modal dialog that blocks the others, leaving out passing windows; null for none.
QWidget* blocking_dialog();

}  // namespace ostrel
