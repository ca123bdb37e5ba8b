/*
 * Formats credits and keeps the two semester halves of a credit text in their places.
 */
#include "school/score.h"

namespace ostrel {

Text credit_half(int credits) {
  return fmt::format("{:02}", credits);
}

CreditText CreditText::of(int first, int second) {
  if (first == 0 && second == 0) return {};
  // A zero half becomes two blanks, so the "/" stays third: 0 and 2 give "  /02".
  const auto half = [](int credits) { return (credits == 0 ? Text() : credit_half(credits)).padded(2); };
  return half(first) + "/" + half(second);
}

void CreditText::set_half(Semester semester, const Text& half) {
  // Setting the first half of "03/02" to "04" keeps "/02" from the third character on.
  assign(semester == Semester::first ? half.padded(2) + mid(3, 3) : padded(2) + "/" + half.padded(2));
}

}  // namespace ostrel
