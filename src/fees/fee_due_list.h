#pragma once

#include "framework/utility/office.h"
#include "platform/sheet/workbook.h"
#include "school/tables.h"

namespace ostrel::fees {

/// Who of these classes is due to register and pay this term, with the reductions of his identity and the
/// head counts beneath. `girl_marker` stands before each girl's name.
Workbook fee_due_list(Office& office, const std::vector<Class>& classes, const Text& girl_marker);

}  // namespace ostrel::fees
