#pragma once

#include "framework/utility/runs.h"
#include "platform/sheet/sheet.h"
#include "school/tables.h"

/// The workbooks that define courses. Each has a course to a row, from row 2 to the first without a code. A
/// row with a cell that is not what its column is for is left out and named in `refused`.
namespace ostrel::basic {

/// `corse.xls`: adds its courses, and overwrites the name, credits, kind and type of those that exist. The
/// rows that give one code are left out and named.
void load_course_definitions(Store& store, const Sheet& sheet, Warnings& refused);

/// `課程代碼(新).xls`: ends each department's codes in A1 … A9, AA … AZ, B1 and so on.
void renumber_course_codes(Sheet& sheet);

/// `課程代碼(新).xls`: adds the courses that are missing, and returns their number. A code that a row above
/// has added is passed over as one that was there.
int add_new_courses(Store& store, const Sheet& sheet, Warnings& refused);

/// `英文課程名稱.xls`: returns how many of its rows name a course that exists. The rows that give one code
/// are left out and named.
int load_english_course_names(Store& store, const Sheet& sheet, Warnings& refused);

}  // namespace ostrel::basic
