/*
 * Keeps a sheet's rows and cells in ordered maps, reads and writes cell values, and finds how far
 * the filled area reaches. Writes go through `cell_at` and `row_at`, which check the bounds and
 * create what is not there yet; reads go through `find`, which creates nothing. Formulas are held
 * in R1C1 form and turned into A1 form on request.
 */
#include "platform/sheet/sheet.h"

#include <ranges>
#include <stdexcept>

#include "platform/sheet/formula.h"
#include "platform/text/failure.h"

namespace ostrel {
namespace {

// Blank dates become blank texts on the way in, which is why `blank` need only look at texts.
Value without_blank_date(Value value) {
  const auto* date = std::get_if<Date>(&value);
  return date && date->blank() ? Value() : std::move(value);
}

CellAddress named(std::string_view address) {
  if (const auto cell = CellAddress::parse(address)) return *cell;
  throw std::invalid_argument(fmt::format("no cell is named {}", address));
}

bool blank(const Value& value) {
  const auto* text = std::get_if<Text>(&value);
  return text && text->blank();
}

int last_filled_column(const Sheet::Row& row) {
  // Passes over cells that carry only a style, or a formula without a result.
  for (const auto& [column, cell] : row.cells | std::views::reverse) {
    if (!blank(cell.value)) return column;
  }
  return 0;
}

}  // namespace

Sheet::Row& Sheet::row_at(int row) {
  // Sheets are mostly filled from the top down and from left to right.
  if (!rows_.empty() && rows_.rbegin()->first == row) return rows_.rbegin()->second;
  if (!CellAddress{row, 1}.valid()) throw Failure(fmt::format("工作表「{}」沒有第 {} 列。", name_, row));
  // Has to run before the row is made, since a row that already exists does not continue the list.
  if (list_row_ > 0 && row > list_row_ && !rows_.contains(row)) continue_list_to(row);
  return rows_[row];
}

Sheet::Cell& Sheet::cell_at(int row, int column) {
  // Checked before `row_at`, so that a bad column leaves no new row behind.
  if (!CellAddress{1, column}.valid())
    throw Failure(fmt::format("工作表「{}」沒有第 {} 欄。", name_, column));
  auto& cells = row_at(row).cells;
  // The hint makes filling from left to right cheap; a cell that exists comes back unchanged.
  return cells.try_emplace(cells.end(), column)->second;
}

const Sheet::Cell* Sheet::find(int row, int column) const {
  const auto line = rows_.find(row);
  if (line == rows_.end()) return nullptr;
  const auto cell = line->second.cells.find(column);
  return cell == line->second.cells.end() ? nullptr : &cell->second;
}

void Sheet::set(int row, int column, Value value) {
  Cell& cell = cell_at(row, column);
  cell.value = without_blank_date(std::move(value));
  // Here a plain value replaces the formula, whereas `set_result` leaves it in place.
  cell.formula.clear();
  cell.time_of_day = false;
}

void Sheet::set(std::string_view address, Value value) {
  const auto [row, column] = named(address);
  set(row, column, std::move(value));
}

void Sheet::set_row(int row, int first_column, const std::vector<Value>& values) {
  // A blank value is written too, and so empties its cell.
  for (const Value& value : values) set(row, first_column++, value);
}

void Sheet::set_formula(int row, int column, std::string_view formula, Value result) {
  set_result(row, column, std::move(result));
  // Lookup before `::` ignores the parameter `formula`, so this finds the namespace. In C9,
  // "=SUM(C3:C8)" is kept as "=SUM(R[-6]C:R[-1]C)".
  cell_at(row, column).formula = formula::in_r1c1_form(formula, {row, column});
}

void Sheet::set_result(int row, int column, Value result) {
  Cell& cell = cell_at(row, column);
  cell.value = without_blank_date(std::move(result));
  cell.time_of_day = false;
}

const Value& Sheet::get(int row, int column) const {
  // Static, so that the returned reference outlives the call.
  static const Value nothing;
  const Cell* cell = find(row, column);
  return cell ? cell->value : nothing;
}

const Value& Sheet::get(std::string_view address) const {
  const auto [row, column] = named(address);
  return get(row, column);
}

bool Sheet::empty(int row, int column) const {
  return blank(get(row, column));
}

std::optional<Number> Sheet::number(int row, int column) const {
  const auto* number = std::get_if<Number>(&get(row, column));
  return number ? std::optional(*number) : std::nullopt;
}

std::string Sheet::formula(int row, int column) const {
  const Cell* cell = find(row, column);
  return cell && !cell->formula.empty() ? formula::in_a1_form(cell->formula, {row, column}) : "";
}

bool Sheet::uncalculated(int row, int column) const {
  const Cell* cell = find(row, column);
  // A formula whose result really is a blank text is reported as well, since the two look alike
  // here.
  return cell && !cell->formula.empty() && blank(cell->value);
}

bool Sheet::is_time(int row, int column) const {
  const Cell* cell = find(row, column);
  return cell && cell->time_of_day;
}

int Sheet::last_row() const {
  for (const auto& [number, row] : rows_ | std::views::reverse) {
    if (last_filled_column(row) > 0) return number;
  }
  return 0;
}

int Sheet::last_column() const {
  int last = 0;
  // Goes through all rows, since the widest may stand anywhere.
  for (const auto& [number, row] : rows_) last = std::max(last, last_filled_column(row));
  return last;
}

}  // namespace ostrel
