#pragma once

#include "framework/corvel/grid_view.h"
#include "framework/utility/office.h"

namespace ostrel {

/// A list or a write-through grid of typed rows.
///
///     Grid<Scotab> courses_{office_, [this] { return courses_of(store_, classes_.code()); },
///                           {mark_column("記", &Scotab::ta_mark), column("代碼", &Scotab::ta_clno),
///                            column("備註", &Scotab::ta_mema).editable()}};
///
/// `Row` is a table's row, a struct derived from one that adds what is only shown, or any struct.
/// A pointer or reference to a row holds until the grid is read again: copy a row before opening a dialog.
template <class Row>
class Grid : public GridView {
 public:
  using Source = std::function<std::vector<Row>()>;
  using Change = std::function<void(Row&)>;
  using Columns = std::vector<GridColumn<Row>>;

  Grid(Office& office, Source source, Columns columns)
      : GridView(looks_of(columns)),
        store_(office.store),
        source_(std::move(source)),
        columns_(std::move(columns)) {
    save = [this](Row& row, const Change& change) {
      if constexpr (Declared<Row>) {
        store_.update(row, change);
      } else {
        change(row);
      }
    };
  }

  const std::vector<Row>& rows() const { return rows_; }
  /// Null when there are no rows.
  const Row* current() const { return empty() ? nullptr : &rows_.at(position()); }

  /// In the order of the list.
  std::vector<Row> selected() const {
    std::vector<Row> chosen;
    for (const int row : selected_positions()) chosen.push_back(rows_.at(row));
    return chosen;
  }

  /// Reads the rows again and goes to the first that passes the test; stays where it is if none does.
  bool find(std::predicate<const Row&> auto test) {
    reload();
    const auto found = std::ranges::find_if(rows_, test);
    if (found == rows_.end()) return false;
    go_to(static_cast<int>(found - rows_.begin()));
    return true;
  }

  /// Reads the rows again and goes to the first.
  void rewind() {
    reload();
    go_to(0);
  }

  /// Changes the current row, if there is one, and saves it.
  void change(const Change& change) {
    if (!empty()) save(rows_.at(position()), change);
  }

  /// Stores a new row and goes to it.
  void add(Row row = {}) requires Declared<Row> {
    const RowId id = store_.insert(std::move(row)).id;
    reload();
    go_to_id(id);
  }

  void remove_current() requires Declared<Row> {
    if (!empty()) store_.remove(*current());
    reload();
  }

  /// Applies a change to a row and keeps it. Replace it for rows that live in a file or in memory.
  std::function<void(Row&, const Change&)> save;

 private:
  static std::vector<ColumnLook> looks_of(const Columns& columns) {
    std::vector<ColumnLook> looks;
    for (const GridColumn<Row>& column : columns) looks.push_back(column.look);
    return looks;
  }

  std::vector<RowId> read() override {
    rows_ = source_();
    std::vector<RowId> ids;
    for (const Row& row : rows_) {
      RowId id = 0;
      if constexpr (requires { row.id; }) id = row.id;
      ids.push_back(id != 0 ? id : -1 - std::ssize(ids));
    }
    return ids;
  }

  Value value(int row, int column) const override { return columns_.at(column).get(rows_.at(row)); }

  void write(int row, int column, const Value& value) override {
    const GridColumn<Row>& target = columns_.at(column);
    save(rows_.at(row), [&](Row& changed) { target.assign(changed, value); });
    if (target.edited) target.edited(Row(rows_.at(row)));
  }

  Store& store_;
  Source source_;
  Columns columns_;
  std::vector<Row> rows_;
};

}  // namespace ostrel
