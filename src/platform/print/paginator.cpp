/*
 * Deals rows onto pages one after another, and only as far as a caller's question needs. Each row
 * either flows down the page with the bands around it or takes the next cell of a grid, and its
 * page number is noted. The position is kept between calls, so later questions go on from there
 * and must come with the same source. Positions are relative to the body within the margins.
 */
#include "platform/print/paginator.h"

namespace ostrel {

const Band& Placement::band(const Layout& layout) const {
  switch (part) {
    case Part::header: return layout.header;
    case Part::group_header: return layout.group->header;
    case Part::detail: return layout.detail;
    case Part::group_footer: return layout.group->footer;
    case Part::summary: return layout.summary;
    case Part::footer: break;
  }
  return layout.footer;
}

std::span<const Placement> Paginator::page(const Source& source, int number) {
  // A page is complete once the next has begun.
  while (row_ < source.rows && std::ssize(pages_) <= number) deal_row(source);
  // Page numbers count from 1; outside the range, and with no rows at all, the result is empty.
  if (number < 1 || number > std::ssize(pages_)) return {};
  return pages_[number - 1];
}

int Paginator::page_count(const Source& source) {
  while (row_ < source.rows) deal_row(source);
  return static_cast<int>(pages_.size());
}

int Paginator::page_of_row(const Source& source, int row) {
  while (row_ <= row && row_ < source.rows) deal_row(source);
  // A row that does not exist is said to be on page 1.
  return row >= 0 && row < std::ssize(row_pages_) ? row_pages_[row] : 1;
}

void Paginator::deal_row(const Source& source) {
  const auto& group = source.layout.group;
  // The current group is used up, so the next one's end is searched for ahead of placing its rows.
  // Without grouping, all the rows form one stretch.
  if (row_ == end_) {
    int end = source.rows;
    if (group) {
      const std::string key = source.group_key(row_);
      for (end = row_ + 1; end < source.rows && source.group_key(end) == key;) ++end;
    }
    first_ = row_;
    end_ = end;
  }
  const bool fresh_page = pages_.empty() || (group && group->new_page && row_ == first_);
  if (source.layout.grid) {
    fill_grid(source.layout, fresh_page);
  } else {
    flow(source.layout, source.rows, fresh_page);
  }
  // Comes after the placing, so that the number of pages is the number of the page this row went
  // to.
  row_pages_.push_back(static_cast<int>(pages_.size()));
  ++row_;
}

/// A group's header and footer and the summary never stand on a page without the row next to them.
void Paginator::flow(const Layout& layout, int rows, bool fresh_page) {
  using enum Placement::Part;
  const bool opens = layout.group && row_ == first_;
  const bool closes = layout.group && row_ + 1 == end_;
  const bool last = row_ + 1 == rows;
  const double needed = (opens ? layout.group->header.height : 0) + layout.detail.height +
                        (closes ? layout.group->footer.height : 0) + (last ? layout.summary.height : 0);
  // With a body of 257 and a footer of 10, a row of 8 at 235 would fit by itself, but with a group
  // footer of 6 it ends at 249, past 247, and both move to a new page.
  fresh_page = fresh_page || y_ + needed > layout.body.height - layout.footer.height + hair;
  if (fresh_page) start_page(layout);

  const auto place = [&](Placement::Part part, int first, int end) {
    y_ += pages_.back().emplace_back(Placement{part, 0, y_, row_, first, end}).band(layout).height;
  };
  // The group's header is repeated on each page that the group runs on to.
  if (opens || (layout.group && fresh_page)) place(group_header, first_, end_);
  place(detail, first_, end_);
  if (closes) place(group_footer, first_, end_);
  if (last) place(summary, 0, rows);
}

void Paginator::fill_grid(const Layout& layout, bool fresh_page) {
  const Layout::Grid& grid = *layout.grid;
  if (fresh_page || cell_ == grid.across * grid.down) start_page(layout);
  const int column = cell_ % grid.across, line = cell_ / grid.across;
  pages_.back().push_back(
      {Placement::Part::detail, column * grid.step_across, y_ + line * grid.step_down, row_, first_, end_});
  ++cell_;
}

void Paginator::start_page(const Layout& layout) {
  // Header and footer are placed at once, the footer against the bottom of the body, and both
  // refer to the first row of the page.
  pages_.push_back(
      {{Placement::Part::header, 0, 0, row_, first_, end_},
       {Placement::Part::footer, 0, layout.body.height - layout.footer.height, row_, first_, end_}});
  y_ = layout.header.height;
  cell_ = 0;
}

}  // namespace ostrel
