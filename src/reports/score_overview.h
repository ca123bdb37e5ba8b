#pragma once

#include "framework/utility/office.h"
#include "school/tables.h"

namespace ostrel::reports {

/// A sheet for each class, with every member's credit-weighted mean of each course over grades 1 to 3.
void print_score_overview(Office& office, const std::vector<Class>& classes, const Text& girl_marker);

}  // namespace ostrel::reports
