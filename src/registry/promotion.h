#pragma once

#include "school/queries.h"

namespace ostrel::registry {

/// Writes the classes, memberships, course lists and head counts of the term after `from`, and moves the
/// students' grades. All or nothing, and a second run adds nothing. `marked_only` limits the class rows
/// alone.
void promote(Store& store, Term from, bool marked_only);

}  // namespace ostrel::registry
