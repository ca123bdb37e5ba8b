#pragma once

#include "framework/utility/office.h"

namespace ostrel::registry {

/// Ranks the students of an entry year within their present classes by the academic averages of their first
/// `semesters` (1 to 6), and stores each place as a percentage of the class size in the last of them.
void compute_percentiles(Office& office, int entry_year, int semesters);

}  // namespace ostrel::registry
