#pragma once

#include "framework/utility/office.h"
#include "rosters/sheet_kinds.h"
#include "school/tables.h"

/// The workbooks in which teachers type a class course's scores, which the score import reads back.
namespace ostrel::rosters {

/// The teacher, class and course codes in its characters 1-18, then the three names, ".xlsx" added. What a
/// file name cannot hold becomes "_" among the codes and its full-width form in the names.
std::string scorebook_name(const Scotab& course, const Class& opening_class);

/// For each class in the order given, a workbook of each of its courses that carries `mark`, saved into the
/// kind's score folder. Of those already there the operator is asked once whether to replace them; the
/// others are kept. Returns how many were written.
int write_scorebooks(Office& office, std::span<const Class> classes, SheetKind kind, const Text& mark);

}  // namespace ostrel::rosters
