#pragma once

#include "framework/utility/office.h"

namespace ostrel::maintenance {

/// Writes the fields of every table of the folder into a workbook of its own there, struct1.xlsx,
/// struct2.xlsx and so on: in the data folder the store's tables first, then the .dbf files of the folder
/// in the order of their names. Every table is held against another PC's exclusive use before the first
/// workbook is written. `now_at` is told each table as its turn comes. Returns the number of workbooks.
int export_structures(Office& office, const std::filesystem::path& folder,
                      const std::function<void(std::string_view)>& now_at);

}  // namespace ostrel::maintenance
