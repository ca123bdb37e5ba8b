#pragma once

#include "framework/utility/office.h"
#include "school/tables.h"

namespace ostrel::scores {

struct TransferOptions {
  bool practice_average = false;     ///< write A5
  bool practice_in_academic = true;  ///< count practice courses in A1 and the class rank
  bool skip_course_ranks = true;
  bool skip_leavers = true;
};

/// Carries the semester totals of these classes' members into their score records, with the averages, and
/// writes their class ranks into the registry. Only marked class courses count.
void transfer_semester(Office& office, const std::vector<Class>& classes, const TransferOptions& options);

}  // namespace ostrel::scores
