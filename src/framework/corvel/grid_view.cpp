/*
 * Keeps a grid on its row while the rows are read again, and reports when another row becomes
 * current. reload() and go_to() move the cursor with place() and then call note_move(); moves made
 * by Qt arrive through currentChanged(), which placing_ silences during place(). note_move()
 * compares with noted_id_, so one change of row is reported once, to on_move and then to the
 * followers.
 */
#include "framework/corvel/grid_view.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>

#include "framework/corvel/grid_model.h"

namespace ostrel {
namespace {

constexpr int cell_padding = 8;
constexpr int widest_hint = 1000;
/// In Chinese characters.
constexpr int widest_in_sight = 50;

}  // namespace

GridView::GridView(std::vector<ColumnLook> columns) : columns_(std::move(columns)), model_(new Model(*this)) {
  setModel(model_);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(SingleSelection);
  setSelectionBehavior(std::ranges::any_of(columns_, &ColumnLook::typable) ? SelectItems : SelectRows);
  setHorizontalScrollMode(ScrollPerPixel);
  // Qt's own Tab handling is off, so a Tab that take_move() declines leaves the grid.
  setTabKeyNavigation(false);
  setWordWrap(false);
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 3);
  horizontalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  fit_columns();
}

void GridView::fit_columns() {
  for (int place = 0; const ColumnLook& column : columns_) {
    const int heading = fontMetrics().size(0, qt(column.heading)).width() + 4;
    // A heading of 40 pixels beside data needing 30 gives 40 + 4 + 8 = 52.
    setColumnWidth(place++, std::max(heading, room_for(*this, column.shown_width)) + cell_padding);
  }
  // Measured before the last column is stretched, or the natural width would depend on the window.
  natural_width_ = horizontalHeader()->length();
  horizontalHeader()->setStretchLastSection(true);
}

void GridView::set_heading(int column, std::string heading) {
  columns_.at(column).heading = std::move(heading);
  horizontalHeader()->headerDataChanged(Qt::Horizontal, column, column);
}

QSize GridView::sizeHint() const {
  const int width = natural_width_ + verticalScrollBar()->sizeHint().width();
  const int height =
      horizontalHeader()->sizeHint().height() + lines_ * verticalHeader()->defaultSectionSize();
  return QSize(std::min(width, widest_hint), height).grownBy(contentsMargins());
}

QSize GridView::minimumSizeHint() const {
  // A list keeps its columns in sight, unless they are too wide for a small display; then it scrolls them.
  return sizeHint().boundedTo({widest_in_sight * fontMetrics().horizontalAdvance(u'國'), 100});
}

void GridView::reload() {
  std::vector<RowId> ids = read();
  // Only the ids are compared. When they are the same, the cursor, selection and scroll position
  // stay untouched and a repaint shows any changed values.
  if (ids != ids_) {
    // These four are lost or changed by replace_rows(), so they are noted first.
    const RowId was_on = current_id();
    const int was_at = position();
    const int top = verticalScrollBar()->value();
    const int column = currentIndex().column();
    model_->replace_rows(std::move(ids));
    const auto found = std::ranges::find(ids_, was_on);
    // Gives the scroll bar its new range; without it the old position could be cut short.
    doItemsLayout();
    verticalScrollBar()->setValue(top);
    // If the row is gone, the cursor stays at its place: after the last of five rows is removed, 4
    // is clamped to 3.
    place(found == ids_.end() ? was_at : static_cast<int>(found - ids_.begin()), column);
  }
  viewport()->update();
  note_move();
}

void GridView::refresh() {
  viewport()->update();
}

void GridView::go_to(int position) {
  place(position, currentIndex().column());
  note_move();
}

bool GridView::go_to_id(RowId id) {
  const auto found = std::ranges::find(ids_, id);
  if (found != ids_.end()) go_to(static_cast<int>(found - ids_.begin()));
  return found != ids_.end();
}

// Moves the cursor without reporting it; callers that change the row call note_move() themselves.
// A column that does not take the cursor gives way to the first that does.
void GridView::place(int row, int column) {
  if (empty()) return;
  if (column < 0 || !columns_[column].takes_cursor())
    column = cursor_column(-1, 1).value_or(std::max(column, 0));
  const QScopedValueRollback placing(placing_, true);
  // In ten rows, 12 becomes 9 and -1 becomes 0. The clamp needs at least one row, hence the test
  // for an empty grid above.
  const QModelIndex cell = model_->index(std::clamp(row, 0, size() - 1), column);
  const auto extent =
      selectionBehavior() == SelectRows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate;
  selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | extent);
}

// Starts beside `from`, so (-1, 1) finds the first such column.
std::optional<int> GridView::cursor_column(int from, int step) const {
  for (int column = from + step; column >= 0 && column < std::ssize(columns_); column += step)
    if (columns_[column].takes_cursor()) return column;
  return std::nullopt;
}

void GridView::note_move() {
  if (std::exchange(noted_id_, current_id()) == current_id()) return;
  if (on_move) on_move();
  for (GridView* follower : followers_) {
    if (!follower) continue;
    // Emptied first, so that its reload finds no old row to return to and starts at the top.
    follower->model_->replace_rows({});
    follower->reload();
  }
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // The base class has just switched the input method on again.
  const ColumnLook* column = current.isValid() ? &columns_[current.column()] : nullptr;
  setAttribute(Qt::WA_InputMethodEnabled, column && column->typable && column->entry.takes_chinese());
  // The colour covers the whole row, so both the old and the new row need painting.
  viewport()->update();
  if (!placing_ && current.isValid()) react_from(*this, [this] { note_move(); });
}

std::vector<int> GridView::selected_positions() const {
  // A selected row comes back once for each of its cells, in no fixed order; the set merges and
  // sorts them.
  std::set<int> rows;
  for (const QModelIndex& cell : selectedIndexes()) rows.insert(cell.row());
  return {rows.begin(), rows.end()};
}

}  // namespace ostrel
