#pragma once

#include "framework/utility/office.h"
#include "platform/sheet/workbook.h"
#include "school/tables.h"

namespace ostrel::basic {

/// Marks the term's classes that have students, and clears the others: those of one grade with its digit, or
/// without a grade all of them with "A".
void mark_cadre_classes(Store& store, Term term, std::optional<int> grade);

/// The term's cadres of this code, or of any when it is blank.
Workbook cadre_roster(Office& office, const Text& cadre_code);

}  // namespace ostrel::basic
