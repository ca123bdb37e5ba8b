#pragma once

#include "credits/failed_run.h"

/// Sets each student's score record beside the graduation standard of the class.
namespace ostrel::credits {

using setting::s_re40_sco;

struct ComparisonOptions {
  bool skip_this_semester = true;
  bool with_passed_retakes = false;
  bool with_address = false;
  int retake_threshold = 0;  ///< a retake score that reaches it no longer holds a student back; 0 for none
};

/// Writes the failed-credit file and the retake flags of the registry, both or neither, and shows the rows.
void ntg_compare(Office& office, std::vector<Class> classes, const FailedRunOptions& run,
                 const ComparisonOptions& options);

/// Writes the file without the semesters that bear no credits, leaves the flags, and shows the fee summary.
void ntg_summary(Office& office, std::vector<Class> classes, const FailedRunOptions& run,
                 const ComparisonOptions& options);

}  // namespace ostrel::credits
