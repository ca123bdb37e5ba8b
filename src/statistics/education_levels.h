#pragma once

#include "framework/utility/office.h"
#include "platform/sheet/workbook.h"
#include "school/tables.h"

namespace ostrel::statistics {

/// 61 or 62 at a comprehensive high school, 71 or 72 elsewhere or for a class not on file, ?1 or ?2 for
/// a class of another kind; 1 for a graduate, 2 for one who attended only.
std::string education_level_code(const Studata& student, const Class* home);

/// The record line: the name in 12 bytes or more, the ID number, the birth date in 7 digits, the code
/// and the school's code.
std::string education_record(const Perdata& person, std::string_view code, const Text& school_code);

/// Every student who entered in the year, with the education level and a remark on how he left.
Workbook education_level_list(Office& office, int entry_year, const Text& school_code);

}  // namespace ostrel::statistics
