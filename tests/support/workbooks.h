#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sheet/workbook.h"

namespace ostrel::testing {

/// Writes an .xlsx file, whatever its name ends in, with these rows from A1 on. `{}` is an empty cell.
void write_rows(const std::filesystem::path& file, const std::vector<std::vector<Value>>& rows);

/// The cells of a row up to its last value, as one text to compare: "01|王小明||85.5".
std::string row_text(const Sheet& sheet, int row);

}  // namespace ostrel::testing
