/*
 * Does exact arithmetic on fractions of two 64-bit integers. Products and sums are formed in 128
 * bits and handed to `reduced`, which brings them to lowest terms with a positive denominator, or
 * throws when they still do not fit. Equality by members and the test for whole numbers depend on
 * that form. Parsing builds a fraction over a power of ten, and rounding and printing share
 * `scaled`.
 */
#include "platform/text/number.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <ostream>
#include <utility>

#include "platform/text/failure.h"
#include "platform/text/text.h"

namespace ostrel {
namespace {

constexpr int most_decimals = 9;
constexpr int most_digits = 18;

constexpr std::int64_t power_of_ten(int exponent) {
  return exponent <= 0 ? 1 : 10 * power_of_ten(exponent - 1);
}

[[noreturn]] void too_large() {
  throw Failure("數值太大，無法計算");
}

}  // namespace

Number Number::reduced(Wide numerator, Wide denominator) {
  const auto fits = [](Wide value) {
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    // The lowest 64-bit value is refused, because negating it would overflow.
    return value >= -most && value <= most;
  };
  if (denominator < 0) numerator = -numerator, denominator = -denominator;
  if (fits(numerator) && fits(denominator)) {
    const auto above = static_cast<std::int64_t>(numerator), below = static_cast<std::int64_t>(denominator);
    const std::int64_t common = below == 1 ? 1 : std::gcd(above, below);
    return {above / common, below / common};
  }
  Wide common = denominator;
  for (Wide rest = numerator < 0 ? -numerator : numerator; rest != 0;)
    common = std::exchange(rest, common % rest);
  // Nothing is left to cancel, so the value cannot be held. This also ends the recursion, which
  // comes back at most once with a common factor.
  if (common == 1) too_large();
  return reduced(numerator / common, denominator / common);
}

std::optional<Number> Number::take(std::string_view& text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  std::int64_t value = 0;
  int digits = 0, decimals = 0;
  for (bool after_point = false; !text.empty(); text.remove_prefix(1)) {
    if (text.front() == '.' && !std::exchange(after_point, true)) continue;
    if (!is_digit(text.front())) break;
    // Digits after the point that no longer fit are read but dropped without rounding, while too
    // many before the point make the whole number fail.
    if (after_point && (decimals == most_decimals || digits == most_digits)) continue;
    if (++digits > most_digits) return std::nullopt;
    value = value * 10 + (text.front() - '0');
    decimals += after_point;
  }
  if (digits == 0) return std::nullopt;
  return reduced(negative ? -value : value, power_of_ten(decimals));
}

std::optional<Number> Number::parse(std::string_view text) {
  text = trim(text);
  const auto number = take(text);
  return text.empty() ? number : std::nullopt;
}

Number Number::leading(std::string_view text) {
  text = trim(text);
  return take(text).value_or(0);
}

Number Number::nearest(double value) {
  // Written as a negation so that NaN is refused too.
  if (!(std::abs(value) < 1e18)) too_large();
  const double whole = std::trunc(value);
  if (whole == value) return static_cast<std::int64_t>(whole);
  // A double holds 15 digits in all, so a large value has fewer decimals to trust.
  const std::int64_t scale = power_of_ten(std::abs(value) < 1e6    ? most_decimals
                                          : std::abs(value) < 1e11 ? 4
                                                                   : 1);
  // Only the fraction is scaled as a double, so the whole part loses no digits. 84.49999999999999
  // gives 84 * 10^9 + 500000000, which reduces to 169/2.
  return reduced(Wide{static_cast<std::int64_t>(whole)} * scale + std::llround((value - whole) * scale),
                 scale);
}

Number::Wide Number::scaled(int decimals) const {
  // Doubling lets half a unit be added in integers, and the sign sends halves away from zero:
  // 169/2 to no decimals is (338 + 2) / 4 = 85. With at most 18 decimals the product stays within
  // 128 bits.
  const Wide twice = Wide{numerator_} * power_of_ten(decimals) * 2;
  return (twice + (numerator_ < 0 ? -denominator_ : denominator_)) / (Wide{denominator_} * 2);
}

Number Number::rounded(int decimals) const {
  decimals = std::min(decimals, most_digits);
  return is_whole() ? *this : reduced(scaled(decimals), power_of_ten(decimals));
}

Number Number::truncated(int decimals) const {
  return reduced(Wide{numerator_} * power_of_ten(decimals) / denominator_, power_of_ten(decimals));
}

int Number::to_int() const {
  const std::int64_t whole = rounded().numerator_;
  if (!std::in_range<int>(whole)) too_large();
  return static_cast<int>(whole);
}

double Number::to_double() const {
  return static_cast<double>(numerator_) / static_cast<double>(denominator_);
}

std::string Number::text() const {
  if (is_whole()) return std::to_string(numerator_);
  std::string digits = text(0, most_decimals);
  // The point stops the stripping, so zeros of the whole part survive: "100.000000000" becomes
  // "100." and then "100".
  digits.erase(digits.find_last_not_of('0') + 1);
  if (digits.ends_with('.')) digits.pop_back();
  return digits;
}

std::string Number::text(int width, int decimals) const {
  Spelling room;
  return big5::right_aligned(spell(room, decimals), width);
}

std::string_view Number::spell(Spelling& room, int decimals) const {
  decimals = std::clamp(decimals, 0, most_digits);
  // The digits are written backwards from the end of `room`, so the view lasts only as long as
  // `room` does. 1/20 to 2 decimals is 5 here and comes out as "0.05".
  const Wide value = scaled(decimals);
  Wide rest = value < 0 ? -value : value;
  char* const end = room.data() + room.size();
  char* start = end;
  // At least one digit before the point.
  for (int written = 0; rest != 0 || written <= decimals; rest /= 10) {
    *--start = static_cast<char>('0' + static_cast<int>(rest % 10));
    if (++written == decimals) *--start = '.';
  }
  // The sign is taken after rounding, so a tiny negative number prints as 0 without a minus.
  if (value < 0) *--start = '-';
  return {start, end};
}

Number operator+(Number left, Number right) {
  using Wide = Number::Wide;
  return Number::reduced(
      Wide{left.numerator_} * right.denominator_ + Wide{right.numerator_} * left.denominator_,
      Wide{left.denominator_} * right.denominator_);
}

Number operator*(Number left, Number right) {
  using Wide = Number::Wide;
  return Number::reduced(Wide{left.numerator_} * right.numerator_,
                         Wide{left.denominator_} * right.denominator_);
}

Number operator/(Number left, Number right) {
  if (right == 0) throw Failure("除數為零，無法計算");
  // A negative divisor puts its sign below the line, and `reduced` moves it back up: 5 / -2
  // becomes 5 * -1/2.
  return left * Number::reduced(right.denominator_, right.numerator_);
}

std::strong_ordering operator<=>(Number left, Number right) {
  using Wide = Number::Wide;
  // Cross products keep the order because both denominators are positive: 1/3 against 333/1000
  // compares 1000 with 999.
  return Wide{left.numerator_} * right.denominator_ <=> Wide{right.numerator_} * left.denominator_;
}

std::ostream& operator<<(std::ostream& out, Number number) {
  return out << number.text();
}

}  // namespace ostrel
