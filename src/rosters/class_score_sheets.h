#pragma once

#include "framework/utility/documents.h"
#include "rosters/sheet_kinds.h"
#include "school/tables.h"

namespace ostrel::rosters {

/// The blank score sheets of the classes, one sheet a class, its members in seat order and those who have
/// left marked "退學": `layout` 1 is the short form, 2 the standard one. A girl's name follows `girl_marker`.
Workbook class_score_sheets(Office& office, std::span<const Class> classes, SheetKind kind, int layout,
                            const Text& girl_marker);

}  // namespace ostrel::rosters
