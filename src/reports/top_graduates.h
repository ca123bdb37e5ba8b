#pragma once

#include "framework/utility/office.h"

namespace ostrel::reports {

struct TopGraduateOptions {
  int entry_year = 0;
  int semesters = 6;
  bool by_graduation_score = false;  ///< in place of the semesters
  int places = 3;
  std::array<Number, 6> weights{100, 100, 100, 100, 100, 100};  ///< of the aggregates A1 to A6, in percent
};

/// Lists the best of a cohort in each class of the current term, by the weighted total of the six aggregates.
void print_top_graduates(Office& office, const TopGraduateOptions& options);

}  // namespace ostrel::reports
