// The members of Sheet that make lists longer and repeat page blocks.

#include <algorithm>

#include "platform/sheet/formula.h"
#include "platform/sheet/sheet.h"

namespace ostrel {
namespace {

bool within_rows(const CellRange& range, int first_row, int last_row) {
  return range.first_row >= first_row && range.last_row <= last_row;
}

CellRange moved_down(CellRange range, int rows) {
  range.first_row += rows;
  range.last_row += rows;
  return range;
}

}  // namespace

// The count includes the row itself: repeat_row(5, 3) makes room for two rows and copies row 5 to
// 6 and 7.
void Sheet::repeat_row(int row, int count) {
  if (count < 2) return;
  make_room(row, count - 1);
  for (int copy = 1; copy < count; ++copy) copy_rows(*this, row, row, row + copy);
}

void Sheet::make_room(int beneath_row, int count) {
  const auto moved = [&](int row) { return row > beneath_row ? row + count : row; };

  // Built anew, since a key cannot change inside a map and a moved row could land on one that has
  // yet to move.
  std::map<int, Row> rows;
  for (auto& [number, row] : rows_) {
    for (auto& [column, cell] : row.cells) {
      if (cell.formula.empty()) continue;
      cell.formula =
          formula::after_insertion(cell.formula, {number, column}, moved(number), beneath_row, count);
    }
    rows.emplace(moved(number), std::move(row));
  }
  rows_ = std::move(rows);

  std::set<int> page_breaks;
  for (const int row : page_breaks_) page_breaks.insert(moved(row));
  page_breaks_ = std::move(page_breaks);

  for (CellRange& range : merges_) {
    // With two rows added beneath row 5, a merge of rows 4 to 6 grows to 4 to 8, while one that
    // ends at row 5 stays as it is.
    range.first_row = moved(range.first_row);
    range.last_row = moved(range.last_row);
  }
  // Here the row itself counts: an area that ends at row 5 grows to take in rows added right
  // beneath it.
  if (print_area && print_area->last_row >= beneath_row) print_area->last_row += count;
  if (rows_in_blocks_ >= beneath_row) rows_in_blocks_ += count;
  list_row_ = moved(list_row_);
}

// Fills the gap as well: with the list row at 10, an existing row 11 and row 14 asked for, rows 12
// to 14 become copies of row 10. Their values are cleared, their styles and formulas stay.
void Sheet::continue_list_to(int row) {
  int first = row;
  while (first - 1 > list_row_ && !rows_.contains(first - 1)) --first;
  for (int next = first; next <= row; ++next) {
    copy_rows(*this, list_row_, list_row_, next);
    for (auto& [column, cell] : rows_[next].cells) cell.value = {};
  }
}

int Sheet::next_block(int height) {
  // The copy is taken on the first call, so that call must come before the first block is filled;
  // later blocks would otherwise repeat its values.
  if (!unfilled_) unfilled_ = std::make_shared<Sheet>(*this);
  const int above = rows_in_blocks_;
  // Starting from 0, calls with a height of 40 return 0, 40 and 80. The first block is the sheet
  // as it stands, so nothing is copied for it.
  if (above > 0) {
    copy_rows(*unfilled_, 1, height, above + 1);
    break_page_before(above + 1);
  }
  rows_in_blocks_ += height;
  return above;
}

void Sheet::repeat_block(int height, int count) {
  for (int block = 0; block < count; ++block) next_block(height);
}

void Sheet::copy_rows(const Sheet& source, int first_row, int last_row, int to_row) {
  const int shift = to_row - first_row;
  const int to_last_row = last_row + shift;

  // Everything is taken from the source first, since it may be this sheet.
  std::vector<std::pair<int, Row>> rows(source.rows_.lower_bound(first_row),
                                        source.rows_.upper_bound(last_row));
  // A break before the first row belongs to what lies above it and is left out.
  const std::vector<int> breaks(source.page_breaks_.upper_bound(first_row),
                                source.page_breaks_.upper_bound(last_row));
  std::vector<CellRange> merges;
  for (const CellRange& range : source.merges_) {
    if (within_rows(range, first_row, last_row)) merges.push_back(moved_down(range, shift));
  }

  rows_.erase(rows_.lower_bound(to_row), rows_.upper_bound(to_last_row));
  for (auto& [number, row] : rows) rows_.emplace(number + shift, std::move(row));
  for (const int row : breaks) break_page_before(row + shift);
  std::erase_if(merges_, [&](const CellRange& range) { return within_rows(range, to_row, to_last_row); });
  for (const CellRange& range : merges) merge(range);
  if (print_area) print_area->last_row = std::max(print_area->last_row, to_last_row);
}

void Sheet::break_page_before(int row) {
  if (row > 1) page_breaks_.insert(row);
}

void Sheet::break_page_before_column(int column) {
  if (column > 1) column_breaks_.insert(column);
}

}  // namespace ostrel
