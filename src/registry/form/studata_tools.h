#pragma once

#include "framework/utility/office.h"
#include "school/tables/students.h"

/// The registry screen's batch tools. Each asks first, throws Cancelled on a No, and tells what it did.
/// `shown` stands for its cohort.
namespace ostrel::registry::tools {

void clear_marks(Office& office);
void load_parents(Office& office);
void fill_years(Office& office, const Studata& shown);
void spread_entry_method(Office& office, const Studata& shown);
void complete_entry_documents(Office& office);
void complete_change_documents(Office& office);
void mend_school_names(Office& office, const Studata& shown);
void realign_years(Office& office);

}  // namespace ostrel::registry::tools
