#include <QApplication>
#include <QKeyEvent>

#include "framework/corvel/entry_edit.h"
#include "framework/corvel/grid_view.h"

// The keys and the mouse of a GridView. Qt's own cell editors store a cell only on the next turn of the
// event loop, which loses the first digit of a fast typist's next score; this one stores at once.
namespace ostrel {
namespace {

bool is_enter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Left and Right are missing because they move the caret inside the text.
bool ends_cell(int key) {
  return is_enter(key) || key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Tab ||
         key == Qt::Key_Backtab || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

bool is_character(const QKeyEvent& key) {
  return !key.text().isEmpty() && key.text().front().isPrint() &&
         !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

class CellList : public QComboBox {
 public:
  using QComboBox::QComboBox;

  // Qt can still have the choice to announce after the popup closes, so the list hides at once but
  // is deleted on a later turn of the event loop.
  void hidePopup() override {
    QComboBox::hidePopup();
    hide();
    deleteLater();
  }
};

}  // namespace

class GridView::Editor : public QLineEdit {
 public:
  explicit Editor(GridView& grid) : QLineEdit(grid.viewport()), grid_(grid) {}

 private:
  // Works in event() because Qt uses up Tab for moving the focus before keyPressEvent() sees it.
  // The key is accepted in each case, or it would travel on to the parent and be handled twice.
  bool event(QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QLineEdit::event(event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
      grid_.close_editor();
    } else if (ends_cell(key)) {
      react_from(grid_, [&] { QApplication::sendEvent(&grid_, event); });
    } else {
      QLineEdit::event(event);
    }
    event->accept();
    return true;
  }

  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    // close_editor() clears editor_ before it moves the focus, so closing an editor does not set
    // off another store here.
    if (grid_.editor_ == this && leaves_for_good(*event)) react_from(grid_, [] {});
  }

  GridView& grid_;
};

// Needs a valid current cell. With `amend` the old text stays for correction; without it the text
// is selected, so the first character replaces it.
void GridView::open_editor(bool amend) {
  const ColumnLook& column = columns_[currentIndex().column()];
  scrollTo(currentIndex());
  editor_ = new Editor(*this);
  restrict_to(*editor_, column.entry);
  // setText() also resets the modified flag, by which commit() tells whether anything was typed.
  editor_->setText(qt(column.entry.shown(value(position(), currentIndex().column()))));
  if (!amend) editor_->selectAll();
  editor_->setGeometry(visualRect(currentIndex()));
  editor_->show();
  editor_->setFocus();
}

void GridView::close_editor() {
  QLineEdit* const editor = std::exchange(editor_, nullptr);
  // The focus returns to the grid only if the editor still had it; a user who has gone to another
  // control stays there.
  if (window()->focusWidget() == editor) setFocus();
  editor->hide();
  editor->deleteLater();
}

void GridView::commit() {
  if (!editor_) return;
  // An editor opened and left untouched writes nothing. The text is read before the editor goes,
  // and the editor goes before write(), so a Failure thrown there leaves no editor open.
  const bool typed_in = editor_->isModified();
  const std::string typed = editor_->text().toStdString();
  close_editor();
  const int column = currentIndex().column();
  if (typed_in) write(position(), column, columns_[column].entry.value_of(typed));
}

void GridView::store(const Value& value) {
  const int column = currentIndex().column();
  react_from(*this, [&] { write(position(), column, columns_[column].entry.field.fitted(value)); });
}

void GridView::drop_down() {
  const ColumnLook& column = columns_[currentIndex().column()];
  const Options& options = column.options;
  auto* list = new CellList(viewport());
  for (const Option& option : options) list->addItem(qt(option.caption));
  // A value that matches no option gives -1, which leaves the list with nothing chosen.
  list->setCurrentIndex(
      option_for(value(position(), currentIndex().column()), column.entry.field, options).value_or(-1));
  // [=] copies the options themselves, although `options` is a reference, so the choice does not
  // lean on this call's variables.
  connect(list, &QComboBox::activated, this,
          [=, this, field = column.entry.field](int chosen) { store(value_of(options, chosen, field)); });
  list->setFocusPolicy(Qt::NoFocus);
  list->setGeometry(visualRect(currentIndex()));
  list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) + 30);
  list->show();
  list->showPopup();
}

// Works from whichever column the cursor is in: "b" writes "B" into the current row's mark column.
// A character outside Latin-1 becomes '\0' and is refused.
bool GridView::take_mark(const QString& key) {
  const auto marks = std::ranges::find_if(columns_, &ColumnLook::takes_marks);
  const char mark = key.size() == 1 ? key.toUpper().front().toLatin1() : '\0';
  if (marks == columns_.end() || !(mark == ' ' || is_digit(mark) || (mark >= 'A' && mark <= 'Z')))
    return false;
  act_from(*this,
           [&] { write(position(), static_cast<int>(marks - columns_.begin()), Text(std::string{mark})); });
  return true;
}

bool GridView::take_typing(QKeyEvent& key) {
  const bool erases = key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace;
  const bool amends = key.key() == Qt::Key_F2 || key.key() == Qt::Key_F4;
  if (!can_type(currentIndex().column()) || !(erases || amends || is_character(key))) return false;

  const ColumnLook& column = columns_[currentIndex().column()];
  if (column.entry.field.type == FieldType::logical) {
    // F2, F4 and the space bar turn false into true and anything else into false; other keys hand
    // over their text to be fitted to the field.
    const bool toggles = amends || key.key() == Qt::Key_Space;
    store(toggles ? Value(value(position(), currentIndex().column()) == Value(false))
                  : Text(key.text().toStdString()));
  } else if (!column.options.empty() && (amends || key.key() == Qt::Key_Space)) {
    drop_down();
  } else {
    open_editor(amends);
    // The key that opened the editor is passed on to it: 7 on a cell showing 85 replaces the
    // selected text and leaves 7, and Delete leaves it empty.
    if (!amends) QApplication::sendEvent(editor_, &key);
  }
  return true;
}

bool GridView::take_move(int key) {
  const int column = currentIndex().column();
  // An empty grid passes this test too, as its position -1 equals 0 - 1, so the down arrow works
  // there as well.
  if (key == Qt::Key_Down && position() == size() - 1 && on_past_end && editable_when()) {
    act_from(*this, on_past_end);
    return true;
  }
  // With no column for the cursor, Enter and the arrows are left to the callers.
  if (!cursor_column(-1, 1)) return false;
  if (is_enter(key) || (key == Qt::Key_Tab && column >= 0 && columns_[column].walks_down)) {
    react_from(*this, [this] { go_to(position() + 1); });
    return true;
  }
  const bool forward = key == Qt::Key_Right || key == Qt::Key_Tab;
  if (!forward && key != Qt::Key_Left && key != Qt::Key_Backtab) return false;
  // If only columns 1 and 3 take the cursor, Right goes from 1 to 3. On 3 it is used up without
  // moving, or Qt would step onto a column that the cursor skips.
  const auto next = cursor_column(column, forward ? 1 : -1);
  if (next) place(position(), *next);
  return next || key == Qt::Key_Left || key == Qt::Key_Right;  // Tab leaves the grid at the end of the row
}

bool GridView::event(QEvent* event) {
  const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
  return ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && take_move(key)) || QTableView::event(event);
}

void GridView::keyPressEvent(QKeyEvent* event) {
  // Typing comes before marking, so a digit goes into a typable cell and marks the row only from
  // another column. Where a column takes the cursor, take_move uses up Enter, which then never
  // reaches on_double_click.
  if (editor_ || take_move(event->key())) return;
  if (!empty()) {
    if (on_key && on_key(event->key())) return;
    if (take_typing(*event) || (is_character(*event) && take_mark(event->text()))) return;
    if (is_enter(event->key()) && on_double_click) return act_from(*this, on_double_click);
    if (event->key() == Qt::Key_Menu && on_right_click) return act_from(*this, on_right_click);
  }
  QTableView::keyPressEvent(event);
}

void GridView::inputMethodEvent(QInputMethodEvent* event) {
  // Text still being composed counts too, so the editor is open from the first key of a Chinese
  // character.
  const bool has_text = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
  if (!has_text || empty() || !can_type(currentIndex().column())) return event->ignore();
  if (!editor_) open_editor(false);
  QApplication::sendEvent(editor_, event);
}

void GridView::mousePressEvent(QMouseEvent* event) {
  // Before the press moves the current cell, since commit() writes to the current one.
  if (editor_) react_from(*this, [] {});
  const QModelIndex cell = indexAt(event->position().toPoint());
  if (!cell.isValid()) return;
  QTableView::mousePressEvent(event);
  // Qt has made the clicked cell current; this shifts the cursor to a column that takes it. It is
  // left out for multiple selection, which place() would clear.
  if (cursor_column(-1, 1) && selectionMode() == SingleSelection) place(position(), cell.column());
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
  QTableView::mouseReleaseEvent(event);
  const QModelIndex cell = indexAt(event->position().toPoint());
  if (!cell.isValid()) return;
  if (event->button() == Qt::RightButton && on_right_click) return act_from(*this, on_right_click);
  const bool logical = columns_[cell.column()].entry.field.type == FieldType::logical;
  // The cell must still be the current one, so a press on one cell released over another does not
  // change a tick.
  if (event->button() == Qt::LeftButton && logical && cell == currentIndex() && can_type(cell.column()))
    store(value(cell.row(), cell.column()) == Value(false));
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex cell = indexAt(event->position().toPoint());
  if (!cell.isValid() || event->button() != Qt::LeftButton) return;
  // Qt sends a double click in place of the second press, so a row not yet current is made so
  // first.
  if (cell.row() != position()) mousePressEvent(event);
  const ColumnLook& column = columns_[cell.column()];
  if (can_type(cell.column()) && !column.options.empty()) return drop_down();
  if (on_double_click) return act_from(*this, on_double_click);
  if (can_type(cell.column()) && column.entry.field.type != FieldType::logical) open_editor(true);
}

}  // namespace ostrel
