/*
 * Defines the digit test, the upper-casing and the character and stream access that the text
 * header only declares.
 */
#include "platform/text/text.h"

#include <algorithm>
#include <ostream>

namespace ostrel {

bool all_digits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, is_digit);
}

std::string upper(std::string_view text) {
  std::string result(text);
  for (char& each : result) {
    if (each >= 'a' && each <= 'z') each -= 'a' - 'A';
  }
  return result;
}

char Text::at(int position) const {
  // front() needs a byte, so this relies on mid giving a blank past the end.
  return big5::mid(view(), position, 1).front();
}

std::ostream& operator<<(std::ostream& out, const Text& text) {
  return out << text.view();
}

}  // namespace ostrel
