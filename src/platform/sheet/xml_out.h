#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace ostrel {

/// The text of an XML part, built a piece at a time. Texts and attribute values are escaped, and leave out
/// the characters that XML cannot hold.
class XmlOut {
 public:
  XmlOut& raw(std::string_view text) {
    text_ += text;
    return *this;
  }
  XmlOut& raw(char character) {
    text_ += character;
    return *this;
  }
  XmlOut& number(long long value);
  /// The shortest form that reads back as the same double.
  XmlOut& number(double value);
  /// Element content, without the characters that XML cannot hold (xml_text). A carriage return becomes
  /// "_x000D_", which the reader gives back as one.
  XmlOut& text(std::string_view text);
  /// ` name="value"`
  XmlOut& attribute(std::string_view name, std::string_view value);
  template <class Number>
  requires std::is_arithmetic_v<Number> XmlOut& attribute(std::string_view name, Number value) {
    raw(' ').raw(name).raw("=\"");
    if constexpr (std::is_floating_point_v<Number>) {
      number(static_cast<double>(value));
    } else {
      number(static_cast<long long>(value));
    }
    return raw('"');
  }

  std::string& str() { return text_; }

 private:
  std::string text_;
};

/// Starts a part with the declaration that every part of a workbook file has.
XmlOut xml_part();

}  // namespace ostrel
