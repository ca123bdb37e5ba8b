/*
 * Composes class codes and seat numbers at fixed widths.
 */
#include "school/codes.h"

namespace ostrel {

// Padding the department to three characters keeps grade, character and semester at positions 6, 7
// and 8, where the accessors read them.
ClassCode ClassCode::of(Term term, const Text& department, int grade, char character) {
  return fmt::format("{}{}{}{}{}", term.gvaryear(), department.padded(3), grade, character, term.gvarul());
}

Text seat_number(int seat, int digits) {
  return fmt::format("{:0{}}", seat, digits);
}

Text typed_seat(const Text& typed) {
  if (typed.blank()) return {};
  return big5::right_aligned(typed.trimmed(), 2, '0');
}

}  // namespace ostrel
