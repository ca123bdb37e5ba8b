#pragma once

#include "framework/utility/office.h"
#include "framework/utility/runs.h"
#include "platform/sheet/sheet.h"
#include "school/tables.h"

namespace ostrel::rosters {

/// The readings of the characters, one row a character, from the definition workbook: a reading a row,
/// column A the reading, B the syllable, C the characters, D the syllable as names print it. The first
/// row without a reading ends them; a one-byte character in C is passed over. A row with a cell that is no
/// text is left out and named in `refused`.
std::vector<Cncvt> readings_of(const Sheet& sheet, Warnings& refused);

/// Puts the readings of `data/訂義表.xls` (or .xlsx) in place of those in `cncvt`, all or none. A missing
/// or unreadable workbook, or one that gives no character, is a Failure naming it, and the table keeps its
/// rows. The rows left out are told first.
int refill_readings(Office& office);

}  // namespace ostrel::rosters
