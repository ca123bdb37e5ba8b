#pragma once

#include "framework/utility/office.h"
#include "school/tables.h"

namespace ostrel::reports {

// clang-format off
/// A student's rank in the department. The field names are the dump's headings.
struct OrdnumDept : Record {
  OSTREL_TABLE(OrdnumDept, "ordnum_dept",
    (班級代碼, Text, 8),
    (班級名稱, Text, 8),
    (科別代碼, Text, 3),
    (學號,     Text, 8),
    (座號,     Text, 3),
    (姓名,     Text, 10),
    (成績,     int,  3),  // the sum of the academic averages
    (人數,     int,  4),  // students ranked together
    (名次,     int,  4),
    (百分比,   int,  3),
    (學期數,   int,  1))
};
// clang-format on

struct DepartmentRankingOptions {
  int semesters = 5;
  int percent = 20;
  Text class_mark;  ///< a blank takes every class
  bool across_departments = false;
};

/// Ranks together the classes of a department that follow each other, and writes and opens the dump of the
/// students within the percentage.
void print_department_ranking(Office& office, std::vector<Class> classes,
                              const DepartmentRankingOptions& options);

}  // namespace ostrel::reports
