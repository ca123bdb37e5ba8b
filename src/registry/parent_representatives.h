#pragma once

#include "framework/utility/runs.h"
#include "platform/sheet/sheet.h"
#include "school/tables.h"

namespace ostrel::registry {

/// The identity of a student whose parent sits on the parents' association.
inline constexpr const char* representative_identity = "Z";

/// Replaces the representatives by those of the sheet, and returns how many of them are registered. A row
/// whose serial or student number is no code, and the rows that give one student number, are left out and
/// named in `refused`.
int load_representatives(Store& store, const Sheet& sheet, Warnings& refused);

}  // namespace ostrel::registry
