/*
 * Appends pieces of XML to one string in call order, escaping texts and attribute values on the
 * way. Both go through one routine, which differs for them only in quotes, white space and
 * underscores. Markup given to `raw` is taken as it is, so callers keep the tags balanced
 * themselves.
 */
#include "platform/sheet/xml_out.h"

#include <algorithm>
#include <cctype>

#include "platform/text/xml_characters.h"

namespace ostrel {
namespace {

template <class T>
void append_number(std::string& text, T value) {
  // A double takes at most 24 characters, as in -2.2250738585072014e-308, and a long long 20, so
  // the digits fit and the error needs no test.
  char digits[32];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  text.append(digits, end);
}

/// Whether an "_xHHHH_" escape begins here, which a reader would take for the character it codes.
bool begins_escape(std::string_view rest) {
  constexpr std::size_t length = 7;
  return rest.size() >= length && rest.starts_with("_x") && rest[length - 1] == '_' &&
         std::all_of(&rest[2], &rest[length - 1],
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

/// The escape of a character, or empty where it stands as itself.
std::string_view escape_of(std::string_view rest, bool in_attribute) {
  switch (rest.front()) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return in_attribute ? "&quot;" : "";
    // A parser turns a bare line feed or tab in an attribute into a space; a character reference
    // keeps it.
    case '\n': return in_attribute ? "&#10;" : "";
    case '\t': return in_attribute ? "&#9;" : "";
    case '\r': return "_x000D_";  // which a reader would take for a line feed
    // Only the underscore is replaced: "_x0041_" becomes "_x005F_x0041_", whose first escape reads
    // back as "_".
    case '_': return !in_attribute && begins_escape(rest) ? "_x005F_" : "";  // so "_x0041_" stays as typed
    default: return "";
  }
}

void append_escaped(std::string& out, std::string_view given, bool in_attribute) {
  const bool fits = fits_xml(given);
  // `text` may view this string, so it must live until the last append.
  const std::string kept = fits ? std::string() : xml_text(given);
  const std::string_view text = fits ? given : std::string_view(kept);
  std::size_t plain = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::string_view escape = escape_of(text.substr(at), in_attribute);
    if (escape.empty()) continue;
    // Copies the run since the last escape in one piece.
    out.append(text, plain, at - plain).append(escape);
    plain = at + 1;
  }
  out.append(text, plain);
}

}  // namespace

XmlOut& XmlOut::number(long long value) {
  append_number(text_, value);
  return *this;
}

XmlOut& XmlOut::number(double value) {
  append_number(text_, value);
  return *this;
}

XmlOut& XmlOut::text(std::string_view text) {
  append_escaped(text_, text, false);
  return *this;
}

XmlOut& XmlOut::attribute(std::string_view name, std::string_view value) {
  raw(' ').raw(name).raw("=\"");
  append_escaped(text_, value, true);
  return raw('"');
}

XmlOut xml_part() {
  XmlOut out;
  out.raw(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)").raw('\n');
  return out;
}

}  // namespace ostrel
