#pragma once

#include "school/tables.h"

namespace ostrel::sample {

/// The term's fee codes, every member's items, and a few subsidies under each paying body, whose students
/// are also marked for the school property fund.
void fill_fees(Store& store, Term term);

}  // namespace ostrel::sample
