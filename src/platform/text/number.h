#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

/// An exact number. It is a fraction inside, so a mean loses nothing until it is rounded, and no
/// binary fraction ever decides a tie or a pass. Halves round away from zero.
class Number {
 public:
  constexpr Number() = default;
  template <std::integral Whole>
  requires(!std::same_as<Whole, bool> && !std::same_as<Whole, char>) constexpr Number(Whole whole)
      : numerator_(static_cast<std::int64_t>(whole)) {}

  /// A text that is one number and nothing else, blanks around it allowed.
  static std::optional<Number> parse(std::string_view text);
  /// The number that a text begins with, after any blanks; 0 when there is none.
  static Number leading(std::string_view text);
  /// For values that arrive as binary fractions; keeps nine decimals, so 84.49999999999999 is 84.5.
  static Number nearest(double value);

  Number rounded(int decimals = 0) const;
  Number truncated(int decimals = 0) const;
  /// Rounded to a whole number.
  int to_int() const;
  double to_double() const;
  bool is_whole() const { return denominator_ == 1; }

  /// With as many decimals as it needs, nine at most.
  std::string text() const;
  /// Rounded to `decimals` and right-aligned; `width` is a minimum.
  std::string text(int width, int decimals = 0) const;
  /// Room for the digits of any number, sign and point included.
  using Spelling = std::array<char, 48>;
  /// As `text(0, decimals)`, written at the end of `room`, for a file that takes millions of numbers.
  std::string_view spell(Spelling& room, int decimals) const;

  friend Number operator+(Number left, Number right);
  friend Number operator*(Number left, Number right);
  /// Dividing by zero is a Failure: each rule says for itself what an empty mean is.
  friend Number operator/(Number left, Number right);
  friend Number operator-(Number left, Number right) { return left + -right; }
  Number operator-() const { return {-numerator_, denominator_}; }
  Number& operator+=(Number other) { return *this = *this + other; }
  Number& operator-=(Number other) { return *this = *this - other; }

  friend bool operator==(Number, Number) = default;
  friend std::strong_ordering operator<=>(Number left, Number right);

 private:
  __extension__ using Wide = __int128;

  constexpr Number(std::int64_t numerator, std::int64_t denominator)
      : numerator_(numerator), denominator_(denominator) {}
  static Number reduced(Wide numerator, Wide denominator);
  static std::optional<Number> take(std::string_view& text);
  Wide scaled(int decimals) const;

  std::int64_t numerator_ = 0;
  std::int64_t denominator_ = 1;  ///< positive, and without a factor in common with the numerator
};

std::ostream& operator<<(std::ostream& out, Number number);

}  // namespace ostrel
