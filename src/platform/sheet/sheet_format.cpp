// The members of Sheet that change how it looks.

#include <algorithm>
#include <ranges>

#include "platform/sheet/sheet.h"

namespace ostrel {
namespace {

/// Makes one change to many styles, so that cells which shared a style go on sharing one.
class Restyler {
 public:
  explicit Restyler(Sheet::Restyling change) : change_(std::move(change)) {}

  // Gives back the earlier result when this style came by before; otherwise copies and changes it.
  // Null stays null, so a cell without a style of its own goes on following its row, column or
  // sheet.
  SharedStyle operator()(const SharedStyle& style) {
    if (!style) return nullptr;
    // The map compares pointers, not contents, and its key holds on to the old style. Without that
    // hold the old style could be freed halfway and its address reused, and another style would be
    // taken for it.
    SharedStyle& changed = changed_[style];
    if (!changed) {
      auto copy = std::make_shared<CellStyle>(*style);
      change_(*copy);
      changed = std::move(copy);
    }
    return changed;
  }

 private:
  Sheet::Restyling change_;
  std::map<SharedStyle, SharedStyle> changed_;
};

// Without a size, styles keep theirs. The font is captured as a view, so its characters must
// outlive the Restyler.
Restyler to_font(std::string_view font, std::optional<double> size) {
  return Restyler([font, size](CellStyle& style) {
    style.font = font;
    style.size = size.value_or(style.size);
  });
}

/// In digits of the standard font, which has 11 points.
double width_needed(const Value& value, const CellStyle& style) {
  std::string text = to_text(value);
  const std::size_t point = style.number_format.find(".0");
  if (const auto* number = std::get_if<Number>(&value); number && point != std::string::npos) {
    // Counts the zeros after the point: in "0.00%" the point is at 1 and the first other character
    // at 4, which gives 4 - 1 - 1 = 2 decimals.
    const std::size_t end =
        std::min(style.number_format.find_first_not_of('0', point + 1), style.number_format.size());
    text = number->text(0, std::min(static_cast<int>(end - point - 1), 9));
  }
  int widest = 0;
  for (const auto line : std::views::split(text, '\n')) {
    widest = std::max(widest, big5::width(std::string_view(line.begin(), line.end())));
  }
  // Ten digits in plain 12 points come to 10 * 12 / 11 * 1.1 = 12.
  return widest * style.size / 11 * (style.bold ? 1.15 : 1.1);
}

}  // namespace

// The nearest style wins: cell, row, column, then sheet. set_column_font depends on the row coming
// before the column.
const SharedStyle& Sheet::style_of(const Row& row, int column, const Cell* cell) const {
  if (cell && cell->style) return cell->style;
  if (row.style) return row.style;
  const auto found = columns_.find(column);
  return found != columns_.end() && found->second.style ? found->second.style : base_style;
}

const CellStyle& Sheet::style(int row, int column) const {
  static const Row no_row;
  const auto found = rows_.find(row);
  return *style_of(found == rows_.end() ? no_row : found->second, column, find(row, column));
}

void Sheet::restyle(const CellRange& range, const Restyling& change) {
  Restyler restyled(change);
  if (range.last_row >= range.first_row) row_at(range.last_row);  // a list grows before its pattern changes
  for (int row = range.first_row; row <= range.last_row; ++row) {
    for (int column = range.first_column; column <= range.last_column; ++column) {
      Cell& cell = cell_at(row, column);
      cell.style = restyled(style_of(row_at(row), column, &cell));
    }
  }
}

// The new borders have no colour, so an earlier colour goes too; the diagonals stay.
void Sheet::set_borders(const CellRange& range, CellStyle::Line line) {
  restyle(range, [line](CellStyle& style) { style.left = style.top = style.right = style.bottom = {line}; });
}

void Sheet::set_font(std::string_view font, std::optional<double> size) {
  // One Restyler serves the whole sheet, so a style shared between a column and its cells is still
  // shared afterwards.
  Restyler restyled = to_font(font, size);
  base_style = restyled(base_style);
  for (auto& [number, column] : columns_) column.style = restyled(column.style);
  for (auto& [number, row] : rows_) {
    row.style = restyled(row.style);
    for (auto& [column, cell] : row.cells) cell.style = restyled(cell.style);
  }
}

void Sheet::set_column_font(int column, std::string_view font, std::optional<double> size) {
  Restyler restyled = to_font(font, size);
  for (auto& [number, row] : rows_) {
    // A row's style hides the column's, so a row that has one needs a cell here to show the font.
    // Rows with neither style nor cell follow the column.
    if (!row.style && !row.cells.contains(column)) continue;
    Cell& cell = row.cells[column];
    cell.style = restyled(style_of(row, column, &cell));
  }
  columns_[column].style = restyled(style_of({}, column, nullptr));
}

void Sheet::fit_columns(int first_column, int last_column) {
  constexpr double padding = 1;
  constexpr double widest_column = 255;

  std::set<CellAddress> spanning;
  for (const CellRange& range : merges_) {
    // A text merged over several columns must not widen the first of them. Merges that only go
    // down are still measured.
    if (range.last_column > range.first_column) spanning.insert({range.first_row, range.first_column});
  }
  std::map<int, double> widths;
  for (const auto& [number, row] : rows_) {
    for (const auto& [column, cell] : row.cells) {
      if (column < first_column || column > last_column || spanning.contains({number, column})) continue;
      widths[column] = std::max(widths[column], width_needed(cell.value, *style_of(row, column, &cell)));
    }
  }
  for (const auto& [column, width] : widths) {
    if (width > 0) set_width(column, std::min(width + padding, widest_column));
  }
}

void Sheet::merge(const CellRange& range) {
  // A new merge replaces those it overlaps, and a range of one cell just undoes them.
  std::erase_if(merges_, [&](const CellRange& other) { return other.overlaps(range); });
  if (range.last_row > range.first_row || range.last_column > range.first_column) merges_.push_back(range);
}

}  // namespace ostrel
