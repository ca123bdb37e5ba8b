#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/sheet/address.h"
#include "platform/sheet/style.h"
#include "platform/store/value.h"

namespace ostrel {

/// The value, or what leaves a cell empty.
template <class T>
Value or_blank(const std::optional<T>& value) {
  return value ? Value(*value) : Value();
}

/// One sheet of a workbook. Rows and columns count from 1. Writing a cell keeps its format.
class Sheet {
 public:
  struct Cell {
    Value value;          ///< a blank text when empty; for a formula, its result
    std::string formula;  ///< in R1C1 form
    SharedStyle style;
    bool time_of_day = false;  ///< read from a file as a number formatted as a time; see `is_time`
  };
  struct Row {
    std::map<int, Cell> cells;
    std::optional<double> height;  ///< points
    bool hidden = false;
    SharedStyle style;
  };
  struct Column {
    std::optional<double> width;  ///< in digits of the standard font
    bool hidden = false;
    SharedStyle style;
  };
  using Restyling = std::function<void(CellStyle&)>;

  const std::string& name() const { return name_; }

  // Writing

  /// A text stays a text, be it "01" or "=1". A blank text or date empties the cell.
  void set(int row, int column, Value value);
  void set(std::string_view address, Value value);
  void set_row(int row, int first_column, const std::vector<Value>& values);
  /// "=SUM(C3:C9)" or "=SUM(R[-7]C:R[-1]C)", with the result that the caller has worked out.
  void set_formula(int row, int column, std::string_view formula, Value result);
  /// As `set`, but a formula that the template has there stays, with this as its result. A formula that is
  /// given no result is left to the spreadsheet program.
  void set_result(int row, int column, Value result);

  // Reading

  /// A blank text for an empty cell; the result of a formula.
  const Value& get(int row, int column) const;
  const Value& get(std::string_view address) const;
  bool empty(int row, int column) const;
  /// Whatever the cell holds, as text: 85.5 is "85.5", a date is an ROC date.
  Text text(int row, int column) const { return to_text(get(row, column)); }
  Text text(std::string_view address) const { return to_text(get(address)); }
  /// None unless the cell holds a number; the text "85" is none.
  std::optional<Number> number(int row, int column) const;
  /// In A1 form; empty when there is none.
  std::string formula(int row, int column) const;
  /// A formula without its result, as a program that does not calculate writes it: the cell reads as empty.
  bool uncalculated(int row, int column) const;
  /// A number that the file formats as a time of day, which reads as the text that it shows, "08:30". A text
  /// typed as "08:30" is none.
  bool is_time(int row, int column) const;
  /// The last row and column that hold a value; 0 on an empty sheet.
  int last_row() const;
  int last_column() const;

  // Lists and pages

  /// For a list with something beneath it: makes `row` stand `count` times and moves the rest down. A sum
  /// that ended at `row` takes the new rows in. Call it before filling; a count below 2 changes nothing.
  void repeat_row(int row, int count);
  /// For a list with nothing beneath it: new rows under `row` take its format and formulas as they are
  /// written. A template says the same by naming the row "List".
  void continue_list_from(int row) { list_row_ = row; }
  /// Starts the next page block: at first the template's rows 1 to `height` themselves, then each time a
  /// fresh copy of them on a new page. Returns the number of rows above the block: 0, height, 2 × height…
  int next_block(int height);
  /// Starts `count` blocks at once.
  void repeat_block(int height, int count);
  /// Puts rows of a sheet, which may be this one, in place of those from `to_row` on.
  void copy_rows(const Sheet& source, int first_row, int last_row, int to_row);
  void break_page_before(int row);
  /// Across: the columns from `column` on begin a new page.
  void break_page_before_column(int column);

  // Format

  const CellStyle& style(int row, int column) const;
  /// `sheet.restyle({row, 1, row, 5}, [](CellStyle& style) { style.bold = true; })`
  void restyle(const CellRange& range, const Restyling& change);
  /// Lines around every cell of the range.
  void set_borders(const CellRange& range, CellStyle::Line line = CellStyle::Line::thin);
  /// For the whole sheet or column, cells written later included. Without a size, sizes stay.
  void set_font(std::string_view font, std::optional<double> size = {});
  void set_column_font(int column, std::string_view font, std::optional<double> size = {});
  void set_width(int column, double digits) { columns_[column].width = digits; }
  void set_height(int row, double points) { row_at(row).height = points; }
  /// Makes columns as wide as what they hold, merged cells aside. A Chinese character counts as two digits.
  void fit_columns(int first_column, int last_column);
  void fit_columns() { fit_columns(1, last_column()); }
  /// Takes the place of any merge that it overlaps.
  void merge(const CellRange& range);

  PageSetup page;
  SheetView view;
  std::optional<CellRange> print_area;

  // The structure, for those who read and write files

  const std::map<int, Row>& rows() const { return rows_; }
  const std::map<int, Column>& columns() const { return columns_; }
  const std::vector<CellRange>& merges() const { return merges_; }
  /// The rows that begin a new page.
  const std::set<int>& page_breaks() const { return page_breaks_; }
  /// The columns that begin a new page.
  const std::set<int>& column_breaks() const { return column_breaks_; }
  Row& row_at(int row);
  Column& column_at(int column) { return columns_[column]; }
  Cell& cell_at(int row, int column);
  /// The cell's own style, else its row's, its column's or the sheet's.
  const SharedStyle& style_of(const Row& row, int column, const Cell* cell) const;

  SharedStyle base_style = std::make_shared<CellStyle>();
  std::optional<double> base_width;
  std::optional<double> base_height;

 private:
  friend class Workbook;

  const Cell* find(int row, int column) const;
  void continue_list_to(int row);
  void make_room(int beneath_row, int count);

  std::string name_;
  std::map<int, Row> rows_;
  std::map<int, Column> columns_;
  std::vector<CellRange> merges_;
  std::set<int> page_breaks_;
  std::set<int> column_breaks_;
  std::shared_ptr<const Sheet> unfilled_;  ///< this sheet as its template has it
  int list_row_ = 0;
  int rows_in_blocks_ = 0;
};

}  // namespace ostrel
