#pragma once

#include "platform/store/store.h"
// IWYU pragma: begin_exports
#include "school/tables/staff.h"
// IWYU pragma: end_exports

namespace ostrel {

/// Every table of the school's store.
const Catalog& catalog();

}  // namespace ostrel
