#pragma once

#include <QPointer>
#include <QWidget>

#include "framework/corvel/grid_view.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {

/// Works a list or a grid of a screen. Rows count from 0.
class GridDriver {
 public:
  explicit GridDriver(GridView& grid) : grid_(grid) {}

  int size() const { return grid_.size(); }
  int position() const { return grid_.position(); }
  Texts column(std::string_view heading) const;
  /// The texts of the column that its cells are too narrow to show whole.
  Texts cut(std::string_view heading) const;
  /// Each row as its cells joined by "|".
  Texts rows() const;
  /// The first `count` column headings.
  Texts headings(int count) const;

  /// Without a heading, on the first column.
  const GridDriver& click(int row, std::string_view heading = {}, Qt::KeyboardModifiers with = {}) const;
  void double_click(int row, std::string_view heading = {}) const;
  void right_click(int row) const;
  /// Gives the grid the focus and types, as Driver::keys does.
  const GridDriver& keys(std::string_view typed) const;
  /// Opens a drop-down cell and picks the option that begins with this text.
  void choose(int row, std::string_view heading, std::string_view option) const;

 private:
  int column_of(std::string_view heading) const;
  QPoint centre(int row, std::string_view heading) const;

  GridView& grid_;
};

/// Works a screen as an operator does, with real key and mouse events. A control is named by its caption or
/// label, with or without the hot key ("離開"), by its tooltip, or by its object name, which for a bound
/// field is the field's. Where several match, "消記#2" is the second. One that is missing, or is worked while
/// disabled, fails the test.
class Driver {
 public:
  explicit Driver(QWidget& screen) : screen_(&screen) {}

  /// A button, a check box or an option button.
  const Driver& click(std::string_view name) const;
  const Driver& right_click(std::string_view name) const;
  /// Replaces what a box holds, and stays in the box.
  const Driver& type(std::string_view box, std::string_view text) const;
  /// The same, and then Enter.
  const Driver& fill(std::string_view box, std::string_view text) const { return type(box, text).keys("\n"); }
  /// The entry of a drop-down that begins with this text.
  const Driver& choose(std::string_view list, std::string_view option) const;
  /// To whatever has the focus; "\n" is Enter, "\t" Tab and "\b" Backspace.
  const Driver& keys(std::string_view typed) const;
  const Driver& key(Qt::Key key, Qt::KeyboardModifiers with = {}) const;
  /// The window's close box.
  void close() const;

  /// Of a box, a spinner or a drop-down.
  std::string text(std::string_view name) const;
  bool checked(std::string_view name) const;
  bool enabled(std::string_view name) const { return find<QWidget>(name).isEnabled(); }
  bool focused(std::string_view name) const;
  /// Whether such a control is in sight.
  bool has(std::string_view name) const { return !matches(name, QWidget::staticMetaObject).isEmpty(); }
  /// Whether a label in sight holds this text.
  bool shows(std::string_view text) const;
  bool is_open() const { return screen_ && screen_->isVisible(); }
  std::string caption() const { return screen_->windowTitle().toStdString(); }

  /// The grid that has this object name ("classes", "roster") or column heading; the first without either.
  GridDriver grid(std::string_view name = {}) const;

  /// Saves a picture while OSTREL_PICTURES is set.
  void picture() const;

  QWidget& widget() const { return *screen_; }

  template <class Widget>
  Widget& find(std::string_view name) const {
    return static_cast<Widget&>(find(name, Widget::staticMetaObject));
  }

 private:
  QWidgetList matches(std::string_view name, const QMetaObject& kind) const;
  QWidget& find(std::string_view name, const QMetaObject& kind) const;
  QWidget& usable(std::string_view name, const QMetaObject& kind) const;

  QPointer<QWidget> screen_;
};

void activate(QWidget& widget);

}  // namespace ostrel::testing
