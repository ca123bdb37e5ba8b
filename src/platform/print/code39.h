#pragma once

#include <string_view>
#include <vector>

namespace ostrel {

/// The bars and spaces of a Code 39 symbol, from the first bar to the last: start "*", the text, stop "*",
/// a narrow space between characters and no check character. Widths are in half narrow bars, so a narrow
/// element is 2 and a wide one 5. Empty for an empty text or one with a character the code lacks.
std::vector<int> code39_elements(std::string_view text);

/// The quiet zone on either side, in narrow bars.
inline constexpr int code39_quiet_zone = 10;

}  // namespace ostrel
