/*
 * Turns names and row numbers into live widgets and cells, and works them with Qt test events.
 * Driver resolves a name through matches, find and usable, the last of which also activates the
 * screen; GridDriver resolves a row and heading through column_of and centre. Keys go to whatever
 * has the focus, so the window is activated before anything is typed. A control, column, row or
 * option that cannot be found throws std::logic_error through fail.
 */
#include "tests/support/form/driver.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace ostrel::testing {
namespace {

[[noreturn]] void fail(std::string_view what, std::string_view name) {
  throw std::logic_error(fmt::format("{}: {}", what, name));
}

// A window in which no widget has the focus still gets the keys itself.
QWidget& focused_widget() {
  QWidget* widget = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
  if (!widget) fail("no window", "keys");
  return *widget;
}

void send_keys(std::string_view typed) {
  const std::map<QChar, Qt::Key> special{
      {'\n', Qt::Key_Return}, {'\t', Qt::Key_Tab}, {'\b', Qt::Key_Backspace}};
  // The target is looked up anew for every character, because a key may move the focus or open a
  // window: in "7\t8" the 8 goes to the box that Tab reached.
  for (const QChar character : qt(typed)) {
    if (special.contains(character)) {
      QTest::keyClick(&focused_widget(), special.at(character));
    } else if (character.unicode() < 128) {
      QTest::keyClick(&focused_widget(), character.toLatin1());
    } else {
      // A character beyond ASCII has no key code here, so the event carries it as text under
      // Key_unknown.
      QTest::sendKeyEvent(QTest::Click, &focused_widget(), Qt::Key_unknown, QString(character), {});
    }
  }
}

void pick(QComboBox& list, std::string_view option) {
  // Without MatchCaseSensitive the case of letters does not count, and the first entry that fits
  // wins: "1" takes "10" if that stands before "1".
  const int index = list.findText(qt(option), Qt::MatchStartsWith);
  if (index < 0) fail("no such option", option);
  // Setting the current index only highlights the entry; Return in the open list is what chooses
  // it.
  list.view()->setCurrentIndex(list.model()->index(index, 0));
  QTest::keyClick(list.view(), Qt::Key_Return);
}

QStringList names_of(const QWidget& widget) {
  // A hot key is written "(&X)" or ">&X", so a button "離開(&X)" also goes by "離開". text() returns a
  // copy, so removing the hot key leaves the button as it is.
  static const QRegularExpression hot_key(R"(\(&.\)|>&.)");
  QStringList names{widget.objectName(), widget.accessibleName(), widget.toolTip()};
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
    names << button->text() << button->text().remove(hot_key);
  return names;
}

}  // namespace

void activate(QWidget& widget) {
  if (widget.isActiveWindow() && QApplication::activeWindow() == widget.window()) return;
  widget.window()->activateWindow();
  QApplication::processEvents();
  // Under a window manager a window becomes active once the manager has mapped and focused it. Qt counts a
  // dialog as active already while the window that it stands over has the focus, so the wait asks whether
  // the keys would reach it.
  (void)QTest::qWaitFor([&] { return widget.window()->isActiveWindow(); }, 2000);
  // Sub-windows share one top-level window, so a screen that sits directly in one must also become
  // the area's active sub-window. For a widget deeper down, such as a grid, the cast gives null.
  if (auto* child = qobject_cast<QMdiSubWindow*>(widget.parentWidget()))
    child->mdiArea()->setActiveSubWindow(child);
}

int GridDriver::column_of(std::string_view heading) const {
  // An empty heading accepts the first column, which is how calls without a heading come to work
  // on column 0.
  for (int column = 0; column < grid_.model()->columnCount(); ++column)
    if (heading.empty() || grid_.model()->headerData(column, Qt::Horizontal) == qt(heading)) return column;
  fail("no such column", heading);
}

Texts GridDriver::headings(int count) const {
  Texts headings;
  for (int column = 0; column < std::min(count, grid_.model()->columnCount()); ++column)
    headings.push_back(grid_.model()->headerData(column, Qt::Horizontal).toString().toStdString());
  return headings;
}

Texts GridDriver::column(std::string_view heading) const {
  Texts cells;
  // The heading is looked up row by row, so an empty grid gives an empty list whatever the
  // heading.
  for (int row = 0; row < size(); ++row)
    cells.push_back(grid_.model()->index(row, column_of(heading)).data().toString().toStdString());
  return cells;
}

Texts GridDriver::cut(std::string_view heading) const {
  Texts cut;
  const int column = column_of(heading);
  // The delegate keeps a few pixels at each side of a cell's text.
  const int room =
      grid_.columnWidth(column) - 2 * grid_.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) - 2;
  for (int row = 0; row < size(); ++row) {
    const QString text = grid_.model()->index(row, column).data().toString();
    // With a column 100 wide and a margin of 3 the room is 92: a text 92 wide fits, one of 93
    // counts as cut.
    if (grid_.fontMetrics().horizontalAdvance(text) > room) cut.push_back(text.toStdString());
  }
  return cut;
}

Texts GridDriver::rows() const {
  Texts lines;
  for (int row = 0; row < size(); ++row) {
    QStringList cells;
    // Goes by the model, so columns that are hidden or scrolled out of sight are included.
    for (int column = 0; column < grid_.model()->columnCount(); ++column)
      cells << grid_.model()->index(row, column).data().toString();
    lines.push_back(cells.join('|').toStdString());
  }
  return lines;
}

QPoint GridDriver::centre(int row, std::string_view heading) const {
  const QModelIndex cell = grid_.model()->index(row, column_of(heading));
  if (!cell.isValid()) fail("no such row", std::to_string(row));
  activate(grid_);
  // visualRect is in viewport coordinates and shifts with scrolling, so the cell must be brought
  // into view before its centre is taken, or the click could land outside the viewport.
  grid_.scrollTo(cell);
  return grid_.visualRect(cell).center();
}

const GridDriver& GridDriver::click(int row, std::string_view heading, Qt::KeyboardModifiers with) const {
  QTest::mouseClick(grid_.viewport(), Qt::LeftButton, with, centre(row, heading));
  return *this;
}

void GridDriver::double_click(int row, std::string_view heading) const {
  click(row, heading);
  // The centre is worked out again, since the first click may have scrolled the grid.
  QTest::mouseDClick(grid_.viewport(), Qt::LeftButton, {}, centre(row, heading));
}

void GridDriver::right_click(int row) const {
  QTest::mouseClick(grid_.viewport(), Qt::RightButton, {}, centre(row, {}));
}

const GridDriver& GridDriver::keys(std::string_view typed) const {
  activate(grid_);
  // An editor open in a cell is a descendant of the grid. Focus that already lies there stays, or
  // the keys would go to the grid and not to the editor.
  if (!grid_.isAncestorOf(QApplication::focusWidget())) grid_.setFocus();
  send_keys(typed);
  return *this;
}

void GridDriver::choose(int row, std::string_view heading, std::string_view option) const {
  click(row, heading).keys(" ");
  // The click and the space open the cell's editor inside the grid, so the combo box is looked for
  // among the grid's descendants.
  const auto lists = grid_.findChildren<QComboBox*>();
  if (lists.isEmpty()) fail("no list drops down", heading);
  pick(*lists.back(), option);
}

QWidgetList Driver::matches(std::string_view name, const QMetaObject& kind) const {
  if (!is_open()) fail("the screen is closed", name);
  QWidgetList found = screen_->findChildren<QWidget*>();
  // A dialog opened over this screen can be its child in Qt, so the window test drops controls
  // that stand in another window.
  found.removeIf([&](QWidget* widget) {
    return !kind.cast(widget) || !widget->isVisible() || widget->window() != screen_->window() ||
           !names_of(*widget).contains(qt(name));
  });
  return found;
}

QWidget& Driver::find(std::string_view name, const QMetaObject& kind) const {
  // "消記#2" splits into "消記" and place 1, counted from 0. Without a "#", npos makes substr keep the
  // whole name and the place is 0. value() gives null for a place past the end, so "消記#3" where
  // two match fails like a missing control.
  const std::size_t hash = name.rfind('#');
  const int place = hash == name.npos ? 0 : Number::leading(name.substr(hash + 1)).to_int() - 1;
  QWidget* widget = matches(name.substr(0, hash), kind).value(place);
  if (!widget) fail("no such control", name);
  return *widget;
}

QWidget& Driver::usable(std::string_view name, const QMetaObject& kind) const {
  QWidget& widget = find(name, kind);
  // Qt drops input to a disabled widget without a word, so the test would otherwise go on as if
  // the control had been worked.
  if (!widget.isEnabled()) fail("disabled", name);
  activate(*screen_);
  return widget;
}

const Driver& Driver::click(std::string_view name) const {
  QWidget& button = usable(name, QAbstractButton::staticMetaObject);
  // A check box or option button reacts on its mark and caption, not over its whole width, so the
  // click lands 8 pixels from the left edge and not in the middle.
  QTest::mouseClick(&button, Qt::LeftButton, {}, {8, button.height() / 2});
  return *this;
}

const Driver& Driver::right_click(std::string_view name) const {
  QTest::mouseClick(&usable(name, QAbstractButton::staticMetaObject), Qt::RightButton);
  return *this;
}

const Driver& Driver::type(std::string_view box, std::string_view text) const {
  // A name may belong to a line edit or to a spinner. The "#2" is cut off for this question
  // because matches compares whole names; usable gets the name complete.
  const bool plain = !matches(box.substr(0, box.rfind('#')), QLineEdit::staticMetaObject).isEmpty();
  usable(box, plain ? QLineEdit::staticMetaObject : QSpinBox::staticMetaObject)
      .setFocus(Qt::MouseFocusReason);
  // Ctrl+A selects the old contents so that the first character typed replaces them. An empty text
  // has no such character, so Backspace deletes the selection.
  return key(Qt::Key_A, Qt::ControlModifier).keys(text.empty() ? "\b" : text);
}

const Driver& Driver::choose(std::string_view list, std::string_view option) const {
  auto& box = static_cast<QComboBox&>(usable(list, QComboBox::staticMetaObject));
  box.setFocus(Qt::MouseFocusReason);
  // F4 drops the list down, which pick needs for its Return to choose an entry.
  QTest::keyClick(&box, Qt::Key_F4);
  pick(box, option);
  return *this;
}

const Driver& Driver::keys(std::string_view typed) const {
  activate(*screen_);
  send_keys(typed);
  return *this;
}

const Driver& Driver::key(Qt::Key key, Qt::KeyboardModifiers with) const {
  activate(*screen_);
  QTest::keyClick(&focused_widget(), key, with);
  return *this;
}

void Driver::close() const {
  screen_->close();
}

std::string Driver::text(std::string_view name) const {
  const QWidget& widget = find<QWidget>(name);
  const auto* list = qobject_cast<const QComboBox*>(&widget);
  // A widget without a text property gives an empty string.
  return (list ? list->currentText() : widget.property("text").toString()).toStdString();
}

bool Driver::checked(std::string_view name) const {
  return find<QAbstractButton>(name).isChecked();
}

bool Driver::focused(std::string_view name) const {
  // The screen's focusWidget remembers its child even while another window is active, so this can
  // be asked without activating the screen.
  return screen_->focusWidget() == &find<QWidget>(name);
}

bool Driver::shows(std::string_view text) const {
  return std::ranges::any_of(screen_->findChildren<QLabel*>(), [&](const QLabel* label) {
    return label->isVisible() && label->text().contains(qt(text));
  });
}

GridDriver Driver::grid(std::string_view name) const {
  for (QTableView* view : screen_->findChildren<QTableView*>()) {
    auto* grid = dynamic_cast<GridView*>(view);
    if (!grid || !grid->isVisible()) continue;
    // The empty string among the names is what lets a call without a name take the first visible
    // grid.
    QStringList names{"", grid->objectName()};
    for (int column = 0; column < grid->model()->columnCount(); ++column)
      names << grid->model()->headerData(column, Qt::Horizontal).toString();
    if (names.contains(qt(name))) return GridDriver(*grid);
  }
  fail("no such grid", name);
}

void Driver::picture() const {
  if (const auto file = picture_path(caption(), ".png")) screen_->grab().save(qt(file->string()));
  // A screen that scrolls is pictured once more, at its far end.
  auto* room = screen_->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
  if (!room) return;
  QScrollBar* const bars[] = {room->horizontalScrollBar(), room->verticalScrollBar()};
  // A bar with nothing to scroll has a maximum of 0, and a second picture would then equal the
  // first.
  if (std::ranges::none_of(bars, [](const QScrollBar* bar) { return bar->maximum() > 0; })) return;
  for (QScrollBar* bar : bars) bar->setValue(bar->maximum());
  if (const auto file = picture_path(caption() + "_scrolled", ".png"))
    screen_->grab().save(qt(file->string()));
  // Both bars end at 0, wherever they stood before the picture.
  for (QScrollBar* bar : bars) bar->setValue(0);
}

}  // namespace ostrel::testing
