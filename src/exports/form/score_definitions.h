#pragma once

#include "framework/corvel/corvel.h"

namespace ostrel::exports {

/// "編輯", "匯入" and "匯出": the grid over the definitions of `Definition`, the import that replaces them by
/// the rows of a .dbf file, and their export to one. The screen that carries them holds the table.
template <class Definition>
Items definition_buttons(Office& office);

}  // namespace ostrel::exports
