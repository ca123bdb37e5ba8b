#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sheet/workbook.h"

namespace ostrel::testing {

/// Writes an .xlsx file, whatever its name ends in, with these rows from A1 on. `{}` is an empty cell.
void write_rows(const std::filesystem::path& file, const std::vector<std::vector<Value>>& rows);

/// Takes the results out of the formulas of an .xlsx file that this system wrote, as a program that does not
/// calculate saves them.
void drop_formula_results(const std::filesystem::path& file);

/// Writes the book as .xlsx as a program that does not calculate saves it, and reads it back, so that each
/// cell comes as a workbook from elsewhere gives it: a formula without its result, a time of day as "08:30".
Workbook saved_elsewhere(const Workbook& book, const std::filesystem::path& file);

/// A time of day as a spreadsheet program keeps it: a fraction of a day, formatted as a time.
void set_time_of_day(Sheet& sheet, int row, int column, int hours, int minutes);

/// The cells of a row up to its last value, as one text to compare: "01|王小明||85.5".
std::string row_text(const Sheet& sheet, int row);

/// A shell command that converts with LibreOffice under a profile of its own in `profile`, beside the
/// command's folder or elsewhere. A first start can fail while other instances set up theirs at the same
/// moment, so a failed conversion is tried once more.
std::string office_command(std::string_view profile, std::string_view arguments);

}  // namespace ostrel::testing
