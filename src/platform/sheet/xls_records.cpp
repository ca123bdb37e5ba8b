/*
 * Walks a workbook stream record by record and reads numbers and texts from it. next cuts a record
 * off rest_ into record_; take and skip use record_ up and have refill bring in the CONTINUE
 * record when it runs dry, so callers need not care where a record was split.
 */
#include "platform/sheet/xls_records.h"

#include "platform/sheet/input.h"

namespace ostrel {
namespace {

constexpr int continue_record = 0x3C;
constexpr std::size_t header_size = 4;

int word_at(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

}  // namespace

int XlsRecords::next() {
  if (rest_.size() < header_size) throw Unreadable{};
  const int type = word_at(rest_, 0);
  const std::size_t size = word_at(rest_, 2);
  if (size > rest_.size() - header_size) throw Unreadable{};
  record_ = rest_.substr(header_size, size);
  rest_.remove_prefix(header_size + size);
  return type;
}

bool XlsRecords::continues() const {
  return rest_.size() >= header_size && word_at(rest_, 0) == continue_record;
}

void XlsRecords::refill() {
  // A loop and not a single test, as a CONTINUE record may itself be empty.
  while (record_.empty()) {
    if (!continues()) throw Unreadable{};
    next();
  }
}

std::uint64_t XlsRecords::take(int bytes) {
  std::uint64_t number = 0;
  for (int place = 0; place < bytes; ++place) {
    refill();
    number |= std::uint64_t{static_cast<unsigned char>(record_.front())} << 8 * place;
    record_.remove_prefix(1);
  }
  return number;
}

void XlsRecords::skip(std::size_t bytes) {
  while (bytes > 0) {
    refill();
    const std::size_t step = std::min(bytes, record_.size());
    record_.remove_prefix(step);
    bytes -= step;
  }
}

std::string XlsRecords::text(int count_bytes) {
  enum Flag { wide = 1, phonetic = 4, rich = 8 };
  const std::size_t count = take(count_bytes);
  // An empty text may end its record without a byte of flags.
  if (count == 0 && at_end()) return {};
  auto flags = take(1);
  const std::size_t run_bytes = flags & rich ? 4 * take(2) : 0;
  const std::size_t phonetic_bytes = flags & phonetic ? take(4) : 0;

  std::u16string units;
  while (units.size() < count) {
    if (record_.empty()) flags = take(1);  // each continuation says anew how wide its characters are
    units += static_cast<char16_t>(take(flags & wide ? 2 : 1));
  }
  // Formatting runs and phonetic data lie behind the characters, and must be passed for the next
  // text to start in the right place.
  skip(run_bytes + phonetic_bytes);
  return from_utf16(units);
}

}  // namespace ostrel
