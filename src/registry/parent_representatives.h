#pragma once

#include "platform/sheet/sheet.h"
#include "school/tables.h"

namespace ostrel::registry {

/// The identity of a student whose parent sits on the parents' association.
inline constexpr const char* representative_identity = "Z";

/// Replaces the representatives by those of the sheet, and returns how many of them are registered.
int load_representatives(Store& store, const Sheet& sheet);

}  // namespace ostrel::registry
