#pragma once

#include <deque>
#include <functional>
#include <span>

#include "platform/print/layout.h"

namespace ostrel {

/// A band's place within the margins of a page, and the rows it speaks of.
struct Placement {
  enum class Part { header, group_header, detail, group_footer, summary, footer };

  Part part;
  double x, y;
  int row;
  int first, end;  ///< the rows that {count} and {sum(…)} cover

  const Band& band(const Layout& layout) const;
};

/// Deals rows out to pages, only as far as has been asked.
class Paginator {
 public:
  using GroupKey = std::function<std::string(int row)>;

  struct Source {
    const Layout& layout;
    int rows;
    GroupKey group_key;
  };

  /// Empty past the last page. The result stays valid while later pages are dealt.
  std::span<const Placement> page(const Source& source, int number);
  int page_count(const Source& source);
  /// The page on which a row stands, from 1.
  int page_of_row(const Source& source, int row);

 private:
  void deal_row(const Source& source);
  void flow(const Layout& layout, int rows, bool fresh_page);
  void fill_grid(const Layout& layout, bool fresh_page);
  void start_page(const Layout& layout);

  std::deque<std::vector<Placement>> pages_;
  std::vector<int> row_pages_;  ///< the page of each row dealt
  int first_ = 0, end_ = 0;     ///< the group being dealt
  int row_ = 0;                 ///< the first row without a place
  double y_ = 0;
  int cell_ = 0;
};

}  // namespace ostrel
