#pragma once

#include "credits/failed_run.h"

/// Who sits the make-up exam: every semester score below the student's pass mark.
namespace ostrel::credits {

using setting::s_above_sco;

struct MakeupOptions {
  std::optional<int> lower_limit;  ///< lower scores get no make-up exam
  std::vector<Text> aggregates;    ///< the aggregate rows that can be made up
};

/// Both write the make-up file. The first names teachers and course types, and shows the rows; the second
/// shows the fee summary.
void makeup_list(Office& office, std::vector<Class> classes, const FailedRunOptions& run,
                 const MakeupOptions& options);
void makeup_summary(Office& office, std::vector<Class> classes, const FailedRunOptions& run,
                    const MakeupOptions& options);

}  // namespace ostrel::credits
