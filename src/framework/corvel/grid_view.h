#pragma once

#include <QPointer>
#include <QTableView>

#include "framework/corvel/grid_column.h"

namespace ostrel {

/// What every list and grid does, whatever its rows are. Its screen reads it again after each action, and
/// it then stays on its row if that is still there.
///
/// With editable columns it writes through: typing replaces a cell, F2 amends it, Enter stores it and moves
/// down, and the cursor skips the other columns. Without, Enter stands for the double click. The menu key
/// stands for the right click.
class GridView : public QTableView, public Live {
 public:
  int size() const { return static_cast<int>(ids_.size()); }
  bool empty() const { return ids_.empty(); }
  /// -1 when there are no rows.
  int position() const { return currentIndex().row(); }
  RowId current_id() const { return empty() ? 0 : ids_.at(position()); }

  /// As near to it as there are rows.
  void go_to(int position);
  bool go_to_id(RowId id);
  void focus() { focus_after_action(*this); }

  /// Reads this grid again, from its first row, whenever `leader` comes to another row.
  void follow(GridView& leader) { leader.followers_.emplace_back(this); }
  void select_many() { setSelectionMode(ExtendedSelection); }
  void tip(std::string_view text) { setToolTip(plain_tip(text)); }
  /// Columns count from 0.
  void set_heading(int column, std::string heading);
  /// How many rows it asks room for.
  void lines(int count) { lines_ = count; }

  void commit() override;
  void reload() override;
  void refresh() override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  /// Whenever another row has become current, for whatever reason.
  Action on_move;
  /// These two run with the clicked row current, and never without a row.
  Action on_double_click;
  Action on_right_click;
  /// The down arrow on the last row.
  Action on_past_end;
  /// Sees each key first, while there are rows, and says whether it took it.
  std::function<bool(int key)> on_key;
  Condition editable_when = [] { return true; };

 protected:
  explicit GridView(std::vector<ColumnLook> columns);

  std::vector<int> selected_positions() const;

  /// Reads the rows, and returns what tells them apart.
  virtual std::vector<RowId> read() = 0;
  virtual Value value(int row, int column) const = 0;
  virtual void write(int row, int column, const Value& value) = 0;

 private:
  class Model;
  class Editor;

  bool can_type(int column) const { return columns_.at(column).typable && editable_when(); }
  std::optional<int> cursor_column(int from, int step) const;
  void place(int row, int column);
  void note_move();
  void fit_columns();

  bool take_mark(const QString& key);
  bool take_typing(QKeyEvent& key);
  bool take_move(int key);
  void open_editor(bool amend);
  void close_editor();
  void drop_down();
  void store(const Value& value);

  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void keyboardSearch(const QString&) override {}
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  std::vector<ColumnLook> columns_;
  std::vector<RowId> ids_;
  std::vector<QPointer<GridView>> followers_;
  Model* model_;
  QPointer<QLineEdit> editor_;
  RowId noted_id_ = 0;
  int natural_width_ = 0;
  int lines_ = 12;
  bool placing_ = false;
};

}  // namespace ostrel
