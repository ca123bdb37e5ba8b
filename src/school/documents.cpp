/*
 * Cuts serials and issuing words out of dated texts by their marks, and composes certificate
 * numbers.
 */
#include "school/documents.h"

namespace ostrel {
namespace {

// Without the mark, `find` gives npos and `substr` keeps the whole text, so a serial whose "號" was
// cut off is still returned.
Text up_to(std::string_view text, std::string_view mark) {
  return trim(text.substr(0, text.find(mark)));
}

}  // namespace

Text DatedDocument::serial() const {
  // The issuing words may hold a "第" of their own.
  for (const std::string_view mark : {"字第", "第"}) {
    if (const auto start = view().find(mark); start != std::string_view::npos)
      return up_to(view().substr(start + mark.size()), "號");
  }
  return {};
}

Text ApprovalDocument::words() const {
  return up_to(without_date(), "字");
}

// A blank date still gets its slot with both slashes.
CertificateNumber CertificateNumber::of(Date approved, const Text& words, int running_number, int digits) {
  return fmt::format("{}{}{:0{}}號", approved.blank() ? "  /  /  " : approved.text(), words, running_number,
                     digits);
}

}  // namespace ostrel
