#pragma once

#include "platform/sheet/sheet.h"
#include "school/tables.h"

/// The workbooks that define courses. Each has a course to a row, from row 2 to the first without a code.
namespace ostrel::basic {

/// `corse.xls`: adds its courses, and overwrites the name, credits, kind and type of those that exist.
void load_course_definitions(Store& store, const Sheet& sheet);

/// `課程代碼(新).xls`: ends each department's codes in A1 … A9, AA … AZ, B1 and so on.
void renumber_course_codes(Sheet& sheet);

/// `課程代碼(新).xls`: adds the courses that are missing, and returns their number.
int add_new_courses(Store& store, const Sheet& sheet);

/// `英文課程名稱.xls`: returns how many of its rows name a course that exists.
int load_english_course_names(Store& store, const Sheet& sheet);

}  // namespace ostrel::basic
