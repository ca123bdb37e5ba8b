#pragma once

#include <string>
#include <string_view>

#include "platform/sheet/address.h"

/// A sheet keeps formulas in R1C1 form, which stays the same when a cell is copied. Each function takes
/// the formula of the cell `at`, with references to cells in either form.
namespace ostrel::formula {

std::string in_r1c1_form(std::string_view formula, CellAddress at);
std::string in_a1_form(std::string_view formula, CellAddress at);

/// The formula after `count` rows were put in beneath `row`, for a cell that is then in `new_row`. Seen
/// from any other row, a range that ended at `row` grows to take the new rows in.
std::string after_insertion(std::string_view formula, CellAddress at, int new_row, int row, int count);

}  // namespace ostrel::formula
