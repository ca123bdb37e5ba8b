/*
 * Shows a table's rows in a grid screen and returns the id of the row it was left on. The fields
 * named in the options become column numbers, and these become the looks of the columns. TableGrid
 * answers the grid's reads and writes straight from the table, without a buffer of its own. Adding
 * or removing a row changes the table first and then reloads the grid.
 */
#include "framework/corvel/browse.h"

#include "framework/corvel/button.h"
#include "framework/corvel/grid_view.h"
#include "framework/corvel/screen.h"

namespace ostrel {
namespace {

// Follows the order of options.fields, skips names that the table lacks, and drops secret fields
// even when they are named. The looks and TableGrid's columns_ both come from here, so they agree:
// if field 1 of three is secret, grid column 1 is table column 2 in both.
std::vector<int> shown_columns(const Table& table, const BrowseOptions& options) {
  std::vector<int> columns;
  for (const std::string& name : options.fields)
    if (const auto column = table.column_named(name)) columns.push_back(*column);
  if (options.fields.empty())
    for (int column = 0; column < std::ssize(table.fields()); ++column) columns.push_back(column);
  std::erase_if(columns, [&](int column) { return table.fields()[column].secret; });
  return columns;
}

std::vector<ColumnLook> looks_of(const Table& table, const BrowseOptions& options) {
  std::vector<ColumnLook> looks;
  for (const int column : shown_columns(table, options)) {
    const Entry entry{table.fields()[column]};
    const std::string& heading = entry.field.heading.empty() ? entry.field.name : entry.field.heading;
    looks.push_back({heading, entry, std::min(entry.width(), 36), !options.read_only});
  }
  return looks;
}

class TableGrid : public GridView {
 public:
  TableGrid(Table& table, const BrowseOptions& options)
      : GridView(looks_of(table, options)), table_(table), columns_(shown_columns(table, options)) {}

 private:
  std::vector<RowId> read() override {
    std::vector<RowId> ids(table_.size());
    for (int row = 0; RowId & id : ids) id = table_.id(row++);
    return ids;
  }

  Value value(int row, int column) const override { return table_.get(row, columns_.at(column)); }
  void write(int row, int column, const Value& value) override {
    table_.set(row, columns_.at(column), value);
  }

  Table& table_;
  std::vector<int> columns_;
};

class BrowseScreen : public Screen {
 public:
  BrowseScreen(Office& office, Table& table, const BrowseOptions& options)
      : Screen(office, options.caption.empty() ? table.name() : options.caption), grid_(table, options) {
    grid_.lines(20);
    if (options.adds_rows) {
      grid_.on_past_end = [this, &table] {
        table.append();
        // The new row has to be read in before the grid can go to it.
        grid_.reload();
        grid_.go_to(table.size() - 1);
      };
    }
    // Wide enough for its text however narrow the table is.
    const Label place = Label([this] {
                          return fmt::format("第 {} 筆／共 {} 筆", grid_.position() + 1, grid_.size());
                        }).width(22);
    Items buttons{place, Stretch{}};
    if (options.removes_rows) {
      const Action remove = [this, &table] {
        if (grid_.empty()) return;
        const int row = grid_.position();
        table.remove(row);
        grid_.reload();
        // The next row has moved up into the removed one's place. After the last of five is
        // removed, min(4, 3) gives row 3, the new last one.
        if (!grid_.empty()) grid_.go_to(std::min(row, table.size() - 1));
      };
      buttons.push_back(Button{"刪除(&D)", remove}.tip("這一筆不寫入檔案"));
    }
    buttons.push_back(CloseButton{});
    lay_out(Column{grid_, Row{buttons}});
    react([&] { grid_.go_to_id(options.start); });
  }

  RowId left_on() const { return grid_.current_id(); }

 private:
  TableGrid grid_;
};

}  // namespace

RowId browse(Office& office, Table& table, const BrowseOptions& options) {
  BrowseScreen screen(office, table, options);
  screen.run();
  // The screen still exists after run has returned, so its grid can be asked here.
  return screen.left_on();
}

}  // namespace ostrel
