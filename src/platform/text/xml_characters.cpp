#include "platform/text/xml_characters.h"

namespace ostrel {
namespace {

/// How many bytes from `at` on make a character that XML cannot hold; none where it can.
std::size_t unfit_at(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(text[at + offset]); };
  if (byte(0) < 0x20) return byte(0) == '\t' || byte(0) == '\n' || byte(0) == '\r' ? 0 : 1;
  if (text.size() - at < 3) return 0;
  const bool non_character = byte(0) == 0xEF && byte(1) == 0xBF && byte(2) >= 0xBE;  // U+FFFE, U+FFFF
  const bool surrogate = byte(0) == 0xED && byte(1) >= 0xA0;
  return non_character || surrogate ? 3 : 0;
}

}  // namespace

bool fits_xml(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at)
    if (unfit_at(text, at) > 0) return false;
  return true;
}

std::string xml_text(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t unfit = unfit_at(text, at);
    if (unfit == 0) kept += text[at++];
    at += unfit;
  }
  return kept;
}

}  // namespace ostrel
