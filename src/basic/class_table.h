#pragma once

#include "platform/sheet/workbook.h"
#include "school/tables.h"

namespace ostrel::basic {

/// In every term, makes each pair of blanks in a class's name one full-width blank; then marks this term's
/// classes "A".
void tidy_class_names(Store& store, Term term);

/// Gives each class the code of the first teacher who bears its homeroom teacher's name. Returns how many
/// classes changed.
int fill_homeroom_codes(Store& store, std::vector<Class> classes);

Workbook class_list_workbook(const std::vector<Class>& classes);

}  // namespace ostrel::basic
