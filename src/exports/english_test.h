#pragma once

#include "exports/export_walk.h"
#include "framework/utility/documents.h"

/// The roster of those who sit the English proficiency test, a row for each in the test body's columns.
namespace ostrel::exports {

/// "日", "夜" or "實" by the kind of class; "??" for any other.
std::string division_letter(int class_kind);

/// Columns 2 to 14 of a student's row: name, ID number, year, month and day of birth, telephone, address,
/// the school, the division, the department (blank for none), the grade, the class and the seat.
std::vector<Value> english_test_cells(const ExportMember& student, const Text& department,
                                      const Text& school);

/// From row 2, those of the walk who have personal data.
Workbook english_test_roster(Office& office, const ExportWalk& walk);

}  // namespace ostrel::exports
