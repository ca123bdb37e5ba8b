#pragma once

#include "framework/corvel/browse.h"
#include "framework/corvel/screen.h"

namespace ostrel {

/// One row at a time out of some rows of a table. Every move sees the table as it now is.
class CursorBase : public QObject, public Live {
 public:
  bool empty() const { return !row_; }
  /// The row has been deleted elsewhere. It is shown until the next move, and takes no edits.
  bool gone() const { return gone_; }
  RowId id() const { return row_ ? row_->id : 0; }

  void first() { stand_on(table(), 0); }
  void last() { stand_on(table(), std::numeric_limits<int>::max()); }
  /// False, without moving, at the end.
  bool next() { return step(1); }
  bool previous() { return step(-1); }
  /// To any row of the table, among those shown or not. False, without moving, when there is none.
  bool go_to(RowId id);
  /// To the first row whose key, the fields of the order one after the other, begins with the text.
  bool seek(const Text& start);

  /// Deletes the row and moves to the next, or to the last if there is no next.
  void remove();
  /// Shows the rows in the browse window, and moves to the one it is left on.
  void browse(BrowseOptions options = {});
  StoreTable table() const { return {office_.store, selection_}; }

  void reload() override;

  /// Whenever another row has become current.
  Action on_move;
  /// When the current row has been found deleted elsewhere.
  Action on_lost;

 protected:
  CursorBase(Screen& screen, Selection selection);

  Binding field(Member member);

  Office& office_;
  Selection selection_;
  std::shared_ptr<Record> row_;

 private:
  void stand_on(const Table& rows, int position);
  bool step(int by);
  void take(std::shared_ptr<Record> row);

  int position_ = 0;  ///< where the row last stood, for when it is no longer among those shown
  bool gone_ = false;
};

/// It starts on the first row.
template <Declared Row>
class Cursor : public CursorBase {
 public:
  Cursor(Screen& screen, const Query<Row>& rows) : CursorBase(screen, rows.selection()) {}

  /// A blank row when there is none.
  Row current() const { return row_ ? static_cast<const Row&>(*row_) : Row(); }

  /// Shows other rows of the table, and stays on its row until it is moved.
  void show(const Query<Row>& rows) { selection_ = rows.selection(); }

  /// To the first of these rows.
  bool find(const Query<Row>& rows) {
    const std::optional<Row> found = rows.first();
    return found && go_to(found->id);
  }

  void add(Row row = {}) { go_to(office_.store.insert(std::move(row)).id); }

  /// Changes the current row, if there is one, and stores what changed.
  void change(std::invocable<Row&> auto change) {
    if (row_) office_.store.update(static_cast<Row&>(*row_), change);
  }

  /// Binds a control to a field of whichever row is current.
  template <class Cell>
  Binding field(Cell Row::*member) {
    return CursorBase::field(Member::of(member));
  }
};

}  // namespace ostrel
