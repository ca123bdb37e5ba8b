#pragma once

#include <memory>

#include <QMdiArea>
#include <QPointer>
#include <QScreen>

#include "framework/corvel/screen.h"

namespace ostrel {

/// Where screens appear. The desk that was made last is the current one.
class Desk {
 public:
  Desk();
  Desk(const Desk&) = delete;
  virtual ~Desk();

  static Desk& current();

  /// Shows a dialog and waits until it is closed.
  virtual void run(Screen& screen);

  /// Shows a screen that nobody waits for, and deletes it when it closes. A modeless one becomes a child
  /// window of the workspace, unless a dialog is open, behind which it could not be used.
  Screen& present(std::unique_ptr<Screen> screen);

  void set_workspace(QMdiArea& area) { workspace_ = &area; }

  /// The room of a dialog's window on the display: what the display holds in whole pixels, less what the
  /// window system's frame may take.
  static QSize dialog_room(const QScreen& display);

  /// The presented screens that are still open, oldest first.
  std::vector<Screen*> screens() const;
  void discard_screens();

 protected:
  static void prepare_dialog(Screen& screen, QWidget* over);

 private:
  Desk* previous_;
  QPointer<QMdiArea> workspace_;
  std::vector<QPointer<Screen>> presented_;
};

}  // namespace ostrel
