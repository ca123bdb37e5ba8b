#pragma once

#include "framework/utility/office.h"
#include "school/tables.h"

namespace ostrel::reports {

/// Lists so many of each class as have risen most from the first exam to the second.
void print_progress_awards(Office& office, const std::vector<Class>& classes, int places);

}  // namespace ostrel::reports
