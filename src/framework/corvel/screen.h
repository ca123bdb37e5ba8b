#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>

#include "framework/corvel/binding.h"
#include "framework/corvel/label.h"
#include "framework/utility/office.h"

namespace ostrel {

/// Runs `action`. A Failure ends in a stop message and Cancelled in none; both return false.
bool guarded(Clerk& clerk, const Action& action);

/// The base of every screen. A constructor lays the controls out; one that throws Cancelled or a Failure
/// opens no screen.
class Screen : public QDialog {
 public:
  enum Mode { modal, modeless };

  Screen(Office& office, std::string_view caption, Mode mode = modal);

  /// The screen that a control stands in, or null.
  static Screen* of(QObject* control);

  /// One thing that the operator asked for. What was being typed is stored first; a Failure ends in a stop
  /// message; afterwards every list is read again and every control shows its value. Controls run their
  /// handlers through this.
  void act(const Action& action) { perform(action, true); }
  /// The same for a move or a typed cell, after which the lists stay as they are.
  void react(const Action& action) { perform(action, false); }

  /// For a handler that needs to see the result of its work before it ends.
  void reload();

  /// Both take effect when the action has ended, since it may be what enables or shows the control.
  void focus(QWidget& control);
  void focus_beside(QWidget& control, bool forward);

  /// Its natural size, or what it can have of it in this room, where its controls scroll.
  QSize size_within(QSize room) const;

  /// Shows the screen as a dialog, and returns when it has been closed.
  void run();

  Mode mode() const { return mode_; }
  Office& office() const { return office_; }

  /// Binds a control to a setting of the screen's own: a missing one is saved with its fallback at once,
  /// and a changed one when the control is left.
  template <class T>
  Binding saved(const Setting<T>& setting) {
    Settings& settings = office_.settings;
    if (!settings.has(setting)) settings.set(setting, setting.fallback);
    return bound([&settings, setting] { return settings.get(setting); },
                 [&settings, setting](const T& value) { settings.set(setting, value); });
  }

  /// Keeps these tables open while the screen lives, so that no other PC can take one for itself.
  template <Declared... Rows>
  void hold() {
    (holds_.push_back(store_.hold(Rows::table_name, Access::shared)), ...);
  }

  template <Declared Row>
  void hold_alone() {
    hold_alone(Row::table_name);
  }
  /// A table or file by its name.
  void hold_alone(const std::string& name) { holds_.push_back(store_.hold(name, Access::exclusive)); }

  /// Lets one PC at a time have the screen open. The name is the one that every PC holds it by.
  void one_at_a_time(const std::string& name);

  void done(int result) override;

 protected:
  /// Call it once, when the members that the controls show are ready. It reads the lists.
  void lay_out(const Item& content);

  /// Where Clerk::progress writes. Unless it is laid out it appears at the foot when it is first needed.
  Label status_line() const { return status_; }

  /// Once, however the screen is closed.
  virtual void on_close() {}

  void without_close_box();
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void keep_inside_while_placed();

  Office& office_;
  Store& store_;
  Clerk& clerk_;

 private:
  void perform(const Action& action, bool reread);
  void for_each_live(void (Live::*step)());
  void show_progress(std::string_view text);
  void move_focus();

  Mode mode_;
  Label status_{""};
  QElapsedTimer painted_;
  std::vector<Hold> holds_;
  QPointer<QWidget> next_focus_;
  std::optional<bool> beside_;  ///< forward or backward from `next_focus_`, in place of on it
  bool acting_ = false;
  bool closed_ = false;
  QElapsedTimer being_placed_;  ///< since shown as a window, while the window manager frames and places it
};

}  // namespace ostrel
