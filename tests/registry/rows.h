/*
 * Turns query results into lines of text that tests compare with matchers, keeping the query's own
 * order.
 */
#pragma once

#include "school/queries.h"

namespace ostrel::testing {

/// Each row as these of its fields, joined by "|".
template <Declared Row, class... Cells>
std::vector<std::string> listed(const Query<Row>& rows, Cells Row::*... fields) {
  std::vector<std::string> lines;
  for (const Row& row : rows.all())
    lines.push_back(fmt::format("{}", fmt::join(std::array{to_text(row.*fields)...}, "|")));
  return lines;
}

// One line per membership of the term: class, student, seat and quit flag.
inline std::vector<std::string> seats(Store& store, Term term) {
  return listed(memberships(store, term).order_by(Scou::by_seat()), &Scou::sc_no, &Scou::sc_stno,
                &Scou::sc_clno, &Scou::sc_quit);
}

}  // namespace ostrel::testing
