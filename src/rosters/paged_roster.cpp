#include "rosters/paged_roster.h"

#include <fmt/format.h>

#include "framework/utility/runs.h"

namespace ostrel::rosters {
namespace {

/// One group's sheet, whose page blocks are made as they are reached.
class GroupSheet {
 public:
  GroupSheet(Sheet& sheet, const PageShape& shape) : sheet_(sheet), shape_(shape) {}

  Sheet& sheet() { return sheet_; }

  /// Makes every page up to the one that holds `row`.
  void reach(int row) {
    while (blocks_ * shape_.length < row) {
      sheet_.next_block(shape_.length);
      ++blocks_;
    }
  }

 private:
  Sheet& sheet_;
  const PageShape& shape_;
  int blocks_ = 0;
};

/// Beneath a full page the footer stands on the first rows of the next page's block, which gets no header:
/// their heading cells, merged across the page, would show the footer's first cell alone.
void show_footer_rows(Sheet& sheet, const PageShape& shape, int last_row) {
  const int page_of_last = (last_row - 1) / shape.length;
  for (int row = last_row + 1; row <= last_row + shape.footer_rows; ++row) {
    if ((row - 1) / shape.length == page_of_last) continue;
    const std::vector<CellRange> merges = sheet.merges();
    for (const CellRange& merged : merges)
      if (merged.first_row <= row && row <= merged.last_row)
        sheet.merge({merged.first_row, merged.first_column, merged.first_row, merged.first_column});
  }
}

}  // namespace

void xls_pages(Workbook& book, int rows, const PagedCells& cells) {
  if (rows == 0) throw NothingFound(nothing_found_text("可列印的學生"));
  const PageShape& shape = cells.shape;
  std::optional<GroupSheet> group;
  int page = 1, position = 1, count = 0, last_row = 0;
  const auto end_group = [&](int last) {
    group->reach(last_row + shape.footer_rows);
    show_footer_rows(group->sheet(), shape, last_row);
    cells.footer(group->sheet(), last_row, count, last);
  };
  for (int each = 0; each < rows; ++each) {
    if (!group || !cells.same_group(each - 1, each)) {
      if (group) end_group(each - 1);
      group.emplace(book.next_sheet(cells.sheet_name(each)), shape);
      page = 1, position = 1, count = 0;
    }
    const int base = (page - 1) * shape.length;
    if (position == 1) {
      group->reach(base + 1);
      cells.header(group->sheet(), base, page, each);
    }
    last_row = base + (position - 1) * shape.rows_per_student + shape.first_row;
    cells.student(group->sheet(), last_row, each);
    if (position == shape.per_page) {
      ++page, position = 1;
    } else {
      ++position;
    }
    ++count;
  }
  end_group(rows - 1);
}

std::string count_of_names(int count) {
  return fmt::format("{:>3}名", count);
}

}  // namespace ostrel::rosters
