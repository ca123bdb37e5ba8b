#pragma once

#include "school/tables.h"

namespace ostrel::sample {

/// The term's fee codes, every member's items, and a few subsidies under each paying body.
void fill_fees(Store& store, Term term);

}  // namespace ostrel::sample
