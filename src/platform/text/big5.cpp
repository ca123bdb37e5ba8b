/*
 * Measures, cuts, pads, orders and converts UTF-8 text by the room it takes in Big5. Nearly
 * everything rests on `take`, which removes one character from the front of a view, and on a pair
 * of lookup tables filled from ICU at first use. Many functions first try a shortcut for pure
 * ASCII, where bytes and columns are the same, and walk the characters only when that fails.
 * Malformed UTF-8 passes through as characters two columns wide.
 */
#include "platform/text/big5.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <memory>

#include <unicode/ucnv.h>
#include <unicode/utf8.h>

#include "platform/text/failure.h"

namespace ostrel::big5 {
namespace {

constexpr std::uint16_t question_mark = 0xA148;

/// Both directions of the double-byte codes, asked of ICU once: sorting looks up every character.
struct CodePage {
  std::array<char16_t, 0x10000> character{};
  std::array<std::uint16_t, 0x10000> code{};

  CodePage() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUConverterPointer converter(ucnv_open("windows-950", &status));
    if (U_FAILURE(status)) throw Failure("系統缺少 Big5 字碼表");
    for (int each = 0x8140; each <= 0xFEFE; ++each) learn(converter.getAlias(), each);
  }

  void learn(UConverter* converter, int each) {
    std::array<char, 4> bytes{static_cast<char>(each >> 8), static_cast<char>(each)};
    std::array<char16_t, 4> units{};
    UErrorCode status = U_ZERO_ERROR;
    const int length = ucnv_toUChars(converter, units.data(), 4, bytes.data(), 2, &status);
    // Byte pairs that give two units, the replacement character or ASCII are left at 0 in the
    // tables, which the lookups read as no character.
    if (U_FAILURE(status) || length != 1 || units[0] == 0xFFFD || units[0] < 0x80) return;
    character[each] = units[0];
    // A few characters have two codes; ICU knows which one is written.
    if (ucnv_fromUChars(converter, bytes.data(), 4, units.data(), 1, &status) == 2) {
      code[units[0]] = static_cast<std::uint8_t>(bytes[0]) << 8 | static_cast<std::uint8_t>(bytes[1]);
    }
  }
};

const CodePage& code_page() {
  // Built once and then shared. If the constructor throws, the next call tries again.
  static const CodePage page;
  return page;
}

struct Character {
  std::string_view text;
  UChar32 point;  ///< negative for malformed UTF-8

  bool ascii() const { return point >= 0 && point < 0x80; }
  int width() const { return ascii() ? 1 : 2; }
  std::uint16_t code() const { return point >= 0 && point <= 0xFFFF ? code_page().code[point] : 0; }
  // ASCII comes first, then Big5 characters by code. Malformed input has point -1 and so ranks
  // 0x10000, just above the highest possible code and below the characters that Big5 lacks.
  int rank() const { return ascii() ? point : code() != 0 ? code() : 0x10001 + point; }
};

Character take(std::string_view& text) {
  int length = 0;
  UChar32 point = 0;
  // The text must not be empty. Four bytes are the longest UTF-8 character, and looking no further
  // keeps the length within an int for a text of any size.
  U8_NEXT(text.data(), length, static_cast<int>(std::min<std::size_t>(text.size(), 4)), point);
  const Character first{text.substr(0, length), point};
  text.remove_prefix(length);
  return first;
}

void append_utf8(std::string& text, char16_t character) {
  std::array<char, 4> bytes{};
  int length = 0;
  U8_APPEND_UNSAFE(bytes.data(), length, character);
  text.append(bytes.data(), length);
}

/// Codes, scores and numbers are nearly all that fixed-width fields hold: they need no decoding.
bool plain_ascii(std::string_view text) {
  return std::ranges::all_of(text, [](char each) { return static_cast<unsigned char>(each) < 0x80; });
}

}  // namespace

int width(std::string_view text) {
  if (plain_ascii(text)) return static_cast<int>(text.size());
  int total = 0;
  while (!text.empty()) total += take(text).width();
  return total;
}

std::string_view cut(std::string_view text, int width) {
  // One byte makes at most two columns, even when malformed, so a text this short fits without
  // being decoded.
  if (std::ssize(text) * 2 <= width) return text;
  if (plain_ascii(text)) return text.substr(0, std::max(0, width));
  std::size_t length = 0;
  for (std::string_view rest = text; !rest.empty();) {
    const Character next = take(rest);
    // Cutting "中文A" to 3 columns leaves 1 after "中" and -1 after "文", so only the three bytes of
    // "中" are kept.
    width -= next.width();
    if (width < 0) break;
    length += next.text.size();
  }
  return text.substr(0, length);
}

std::string fit(std::string_view text, int width) {
  std::string result;
  append_fitted(result, text, width);
  return result;
}

void append_fitted(std::string& to, std::string_view text, int width) {
  width = std::max(0, width);
  if (plain_ascii(text)) {
    text = text.substr(0, width);
  } else {
    text = cut(text, width);
    // From here on `width` counts UTF-8 bytes. "中" in 5 columns has 3 bytes but 2 columns, so the
    // width becomes 6 and 6 - 3 = 3 blanks follow.
    width -= big5::width(text) - static_cast<int>(text.size());
  }
  to.append(text).append(width - text.size(), ' ');
}

std::string right_aligned(std::string_view text, int width, char fill) {
  return std::string(std::max(0, width - big5::width(text)), fill).append(text);
}

std::string mid(std::string_view text, int position, int width) {
  if (position >= 1 && plain_ascii(text))
    return fit(text.substr(std::min<std::size_t>(position - 1, text.size())), width);
  int at = 1;
  while (!text.empty() && at < position) at += take(text).width();
  // Passing the position means that it fell on the second half of a character, which a blank
  // replaces: position 2 of "中A" in width 2 gives " A". A position below 1 reads from the start.
  return at > position && width > 0 ? ' ' + fit(text, width - 1) : fit(text, width);
}

std::vector<std::string_view> characters(std::string_view text) {
  std::vector<std::string_view> result;
  while (!text.empty()) result.push_back(take(text).text);
  return result;
}

std::strong_ordering compare(std::string_view left, std::string_view right) {
  const auto [in_left, in_right] = std::ranges::mismatch(left, right);
  if (in_left == left.end() || in_right == right.end()) return left.size() <=> right.size();
  if (U8_IS_SINGLE(*in_left) || U8_IS_SINGLE(*in_right)) {
    return static_cast<std::uint8_t>(*in_left) <=> static_cast<std::uint8_t>(*in_right);
  }
  // The first differing byte may be inside a character, so step back to where that character
  // begins. The bytes before the difference are equal, so one start serves both texts.
  auto start = static_cast<std::size_t>(in_left - left.begin());
  while (start > 0 && U8_IS_TRAIL(left[start])) --start;
  std::string_view left_rest = left.substr(start), right_rest = right.substr(start);
  const auto order = take(left_rest).rank() <=> take(right_rest).rank();
  // Two malformed sequences share a rank. The bytes then decide, so that only identical texts
  // compare equal.
  return order != 0 ? order : left <=> right;
}

std::string encode(std::string_view text, std::string* lost) {
  if (plain_ascii(text)) return std::string(text);
  std::string bytes;
  append_encoded(bytes, text, static_cast<int>(std::min<std::size_t>(text.size() * 2, INT_MAX)), lost);
  return bytes;
}

void append_encoded(std::string& bytes, std::string_view text, int width, std::string* lost) {
  while (!text.empty()) {
    const Character next = take(text);
    width -= next.width();
    if (width < 0) return;
    if (next.ascii()) {
      bytes += next.text;
      continue;
    }
    if (next.code() == 0 && lost) *lost += next.text;
    // The substitute also takes two bytes, so the columns after it stay in place.
    const std::uint16_t code = next.code() != 0 ? next.code() : question_mark;
    bytes += {static_cast<char>(code >> 8), static_cast<char>(code)};
  }
}

std::string decode(std::string_view bytes) {
  std::string text;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const auto lead = static_cast<std::uint8_t>(bytes[at]);
    const auto trail = static_cast<std::uint8_t>(at + 1 < bytes.size() ? bytes[at + 1] : 0);
    if (lead < 0x80) {
      text += bytes[at];
    } else if (const char16_t character = code_page().character[lead << 8 | trail]) {
      append_utf8(text, character);
      ++at;
    } else {
      // Only the lead byte is used up. The byte after it is looked at afresh and may be a
      // character itself.
      text += '?';
    }
  }
  return text;
}

bool is_big5(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const auto lead = static_cast<std::uint8_t>(bytes[at]);
    if (lead < 0x80) continue;
    const auto trail = static_cast<std::uint8_t>(at + 1 < bytes.size() ? bytes[at + 1] : 0);
    if (!code_page().character[lead << 8 | trail]) return false;
    ++at;
  }
  return true;
}

}  // namespace ostrel::big5
