/*
 * Tests or filters UTF-8 text for two kinds of holder, XML and record fields. One byte-level rule
 * finds the unfit characters, and both the yes-or-no checks and the copying filters walk the text
 * with it, so a filtered text and its check follow the same rule.
 */
#include "platform/text/xml_characters.h"

#include <algorithm>

namespace ostrel {
namespace {

enum class Holder { xml, field };

/// How many bytes from `at` on make a character that `holder` cannot hold; none where it can.
std::size_t unfit_at(std::string_view text, std::size_t at, Holder holder) {
  // Plain char may be signed, and bytes from 0x80 on would then compare as negative.
  const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(text[at + offset]); };
  if (byte(0) < 0x20)
    return holder == Holder::xml && (byte(0) == '\t' || byte(0) == '\n' || byte(0) == '\r') ? 0 : 1;
  if (byte(0) == 0x7F) return holder == Holder::field ? 1 : 0;
  // The remaining cases are three-byte sequences, so this also keeps byte(1) and byte(2) inside
  // the text.
  if (text.size() - at < 3) return 0;
  const bool non_character = byte(0) == 0xEF && byte(1) == 0xBF && byte(2) >= 0xBE;  // U+FFFE, U+FFFF
  // U+D800 to U+DFFF would be encoded as ED A0 80 to ED BF BF.
  const bool surrogate = byte(0) == 0xED && byte(1) >= 0xA0;
  return non_character || surrogate ? 3 : 0;
}

bool fits(std::string_view text, Holder holder) {
  for (std::size_t at = 0; at < text.size(); ++at)
    if (unfit_at(text, at, holder) > 0) return false;
  return true;
}

std::string kept(std::string_view text, Holder holder) {
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t unfit = unfit_at(text, at, holder);
    // Either one fit byte is copied or the whole unfit character is skipped, so the loop advances
    // every time.
    if (unfit == 0) kept += text[at++];
    at += unfit;
  }
  return kept;
}

}  // namespace

bool fits_xml(std::string_view text) {
  return fits(text, Holder::xml);
}

std::string xml_text(std::string_view text) {
  return kept(text, Holder::xml);
}

bool plain_field(std::string_view text) {
  // Bytes of Chinese characters fail whether char is signed (below the blank) or unsigned (above
  // 0x7F).
  return std::ranges::all_of(text, [](char byte) { return byte >= ' ' && byte < 0x7F; });
}

bool fits_field(std::string_view text) {
  return fits(text, Holder::field);
}

std::string field_text(std::string_view text) {
  return kept(text, Holder::field);
}

}  // namespace ostrel
