#pragma once

#include "framework/corvel/grid.h"

namespace ostrel {

/// The column "成績". A score above 100 is pointed out, and kept.
template <class Row, Cell T>
GridColumn<Row> score_column(Clerk& clerk, T Row::*score) {
  return column("成績", score).width(6).editable().on_edit([&clerk, score](const Row& row) {
    if (row.*score > 100) clerk.stop("超過100分");
  });
}

/// The grid in which scores are typed down one column, with digits and Enter alone.
///
///     ScoreGrid<Candidate> grid_{office_, [this] { return candidates(); },
///                                {column("座號", &Beditsco::sc_clno), column("姓名", &Beditsco::p_name)},
///                                &Beditsco::sco};
template <class Row>
class ScoreGrid : public Grid<Row> {
 public:
  /// `shown` are the columns to the left of the score, which the cursor skips.
  template <class Base, Cell T>
  ScoreGrid(Office& office, typename Grid<Row>::Source source, typename Grid<Row>::Columns shown,
            T Base::*score)
      : Grid<Row>(office, std::move(source),
                  followed_by(std::move(shown), score_column(office.clerk, score))) {
    this->setObjectName("scores");
    this->lines(20);
  }

 private:
  static auto followed_by(typename Grid<Row>::Columns columns, GridColumn<Row> last) {
    columns.push_back(std::move(last));
    return columns;
  }
};

}  // namespace ostrel
