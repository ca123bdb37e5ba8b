#pragma once

#include <concepts>
#include <iosfwd>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/text/big5.h"
#include "platform/text/compact_string.h"
#include "platform/text/number.h"

namespace ostrel {

constexpr bool is_digit(char character) {
  return character >= '0' && character <= '9';
}

/// Not empty, and nothing but digits.
bool all_digits(std::string_view text);

constexpr std::string_view trim_right(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

constexpr std::string_view trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return trim_right(text);
}

/// Changes the letters a-z only.
std::string upper(std::string_view text);

class Text;

template <class T>
concept PlainString = std::convertible_to<const T&, std::string_view> && !std::derived_from<T, Text>;

/// The content of a text field. Trailing blanks are not data and are dropped; leading blanks are.
/// Texts order by their Big5 bytes, and positions count Big5 bytes from 1.
class Text {
 public:
  Text() = default;
  template <PlainString String>
  Text(const String& text) : text_(trim_right(text)) {}

  operator std::string_view() const { return view(); }
  std::string_view view() const { return text_.view(); }
  std::string str() const { return std::string(view()); }
  void assign(std::string_view text) { text_.assign(trim_right(text)); }

  bool blank() const { return text_.empty(); }
  int width() const { return big5::width(view()); }
  bool starts_with(std::string_view start) const { return view().starts_with(start); }
  bool ends_with(std::string_view end) const { return view().ends_with(end); }
  bool contains(std::string_view piece) const { return view().find(piece) != std::string::npos; }

  /// The ASCII character at a position; a blank past the end or inside a Chinese character.
  char at(int position) const;
  Text left(int width) const { return big5::cut(view(), width); }
  Text mid(int position, int width) const { return big5::mid(view(), position, width); }
  Text from(int position) const { return mid(position, width()); }
  Text trimmed() const { return trim(view()); }
  /// Exactly `width` bytes.
  std::string padded(int width) const { return big5::fit(view(), width); }
  /// The same, added to the end of `to`.
  void append_padded(std::string& to, int width) const { big5::append_fitted(to, view(), width); }
  /// The number that it begins with; 0 when there is none.
  Number number() const { return Number::leading(view()); }

  friend bool operator==(const Text&, const Text&) = default;
  friend std::strong_ordering operator<=>(const Text& left, const Text& right) {
    return big5::compare(left.view(), right.view());
  }
  template <PlainString String>
  friend bool operator==(const Text& left, const String& right) {
    return left.view() == trim_right(right);
  }

  friend std::string operator+(const Text& left, const Text& right) {
    return left.str().append(right.view());
  }
  template <PlainString String>
  friend std::string operator+(const Text& left, const String& right) {
    return left.str().append(std::string_view(right));
  }
  template <PlainString String>
  friend std::string operator+(const String& left, const Text& right) {
    return std::string(left).append(right.view());
  }

 private:
  CompactString text_;
};

std::ostream& operator<<(std::ostream& out, const Text& text);

}  // namespace ostrel

template <std::derived_from<ostrel::Text> T>
struct std::hash<T> {
  std::size_t operator()(const T& text) const noexcept { return hash<string_view>{}(text.view()); }
};

template <std::derived_from<ostrel::Text> T>
struct fmt::formatter<T> : formatter<std::string_view> {};

template <>
struct fmt::formatter<ostrel::Number> : formatter<std::string_view> {
  auto format(ostrel::Number number, format_context& context) const {
    return formatter<std::string_view>::format(number.text(), context);
  }
};
