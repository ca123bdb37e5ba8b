#pragma once

#include "framework/utility/office.h"

namespace ostrel::maintenance {

/// The code with its fourth and fifth characters exchanged when the fourth is a letter ("101A1" gives
/// "1011A"); none for a code that stays, such as "1011A" or the aggregate "A1".
std::optional<Text> swapped_code(const Text& code);

/// Moves the letter of course codes from the fourth character to the fifth, in the store's course tables
/// and the failed-credit file together, or in none. Returns a line for each, with its count.
std::vector<std::string> swap_course_codes(Office& office);

}  // namespace ostrel::maintenance
