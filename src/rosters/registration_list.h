#pragma once

#include "framework/utility/documents.h"
#include "school/tables.h"

namespace ostrel::rosters {

/// For each class, a sheet of its members in seat order, those who have left included, with their special
/// identity and the head counts: twice over, the left half kept by the office and the right half by the
/// class. A girl's name follows `girl_marker`.
Workbook registration_list(Office& office, std::span<const Class> classes, const Text& girl_marker);

}  // namespace ostrel::rosters
