#pragma once

#include "platform/store/store.h"
// IWYU pragma: begin_exports
#include "school/tables/classes.h"
#include "school/tables/code_tables.h"
#include "school/tables/console.h"
#include "school/tables/courses.h"
#include "school/tables/credits.h"
#include "school/tables/fees.h"
#include "school/tables/other_offices.h"
#include "school/tables/recommendation.h"
#include "school/tables/scores.h"
#include "school/tables/staff.h"
#include "school/tables/students.h"
// IWYU pragma: end_exports

namespace ostrel {

/// Every table of the school's store.
const Catalog& catalog();

}  // namespace ostrel
