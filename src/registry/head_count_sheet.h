#pragma once

#include "framework/utility/documents.h"
#include "school/tables.h"

namespace ostrel::registry {

/// The boys and the girls in each of these classes of the current term, without those who have left.
Workbook head_count_sheet(Office& office, const std::vector<Class>& classes);

}  // namespace ostrel::registry
