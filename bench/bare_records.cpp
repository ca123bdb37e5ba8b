/*
 * Fills .dbf records in place instead of building them up field by field. The constructor works
 * out where each field starts and prepares a heading; the caller completes the heading, has it
 * repeated for the number of records, overwrites single cells and finally asks for the file's
 * bytes. Cells are addressed by column numbers, which column looks up by name.
 */
#include "bench/bare_records.h"

#include <algorithm>
#include <cstring>

#include "platform/files/dbf.h"
#include "platform/files/dbf_header.h"

namespace ostrel::bench {

// Offsets start at 1, after the deletion mark: widths 10 and 8 give offsets 1 and 11 and a heading
// of 19 bytes. Number fields begin as 0, all others as blanks.
BareRecords::BareRecords(const std::vector<Field>& fields) {
  int offset = 1;
  for (const Field& field : fields) {
    fields_.push_back(dbf_field(field));
    offsets_.push_back(offset);
    offset += fields_.back().width;
  }
  heading_.assign(offset, ' ');
  for (std::size_t each = 0; each < fields_.size(); ++each)
    if (fields_[each].type == FieldType::number) whole(heading(), static_cast<int>(each), 0);
}

int BareRecords::column(std::string_view name) const {
  const auto found = std::ranges::find(fields_, name, &Field::name);
  if (found == fields_.end()) throw std::logic_error(fmt::format("no field {}", name));
  return static_cast<int>(found - fields_.begin());
}

std::vector<int> BareRecords::columns(const std::vector<std::string>& names) const {
  std::vector<int> found;
  for (const std::string& name : names) found.push_back(column(name));
  return found;
}

// Drops the earlier records, and may move the buffer, so pointers from record must be fetched
// again. Later changes to the heading don't reach records already made.
void BareRecords::repeat_heading(std::size_t records) {
  body_.clear();
  body_.reserve(records * heading_.size());
  for (std::size_t each = 0; each < records; ++each) body_ += heading_;
}

void BareRecords::text(char* record, int column, std::string_view text) const {
  char* const at = record + offsets_[column];
  const int width = fields_[column].width;
  std::size_t length = 0;
  if (std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
    length = std::min<std::size_t>(text.size(), width);
    std::memcpy(at, text.data(), length);
  } else {
    std::string encoded;
    big5::append_encoded(encoded, text, width);
    length = encoded.size();
    std::memcpy(at, encoded.data(), length);
  }
  std::memset(at + length, ' ', width - length);
}

// Eight blanks come first, so an empty date leaves the cell blank. The text may hold at most eight
// characters besides its hyphens.
void BareRecords::date(char* record, int column, std::string_view iso) const {
  char* at = record + offsets_[column];
  std::memset(at, ' ', 8);
  for (const char character : iso)
    if (character != '-') *at++ = character;
}

// Set to the right: 42 in a field of width 5 gets three blanks before it. The digits must fit the
// width.
void BareRecords::whole(char* record, int column, int number) const {
  const std::string digits = std::to_string(number);
  const int width = fields_[column].width;
  char* const at = record + offsets_[column];
  std::memset(at, ' ', width);
  std::memcpy(at + width - digits.size(), digits.data(), digits.size());
}

std::string_view BareRecords::cell(const char* record, int column) const {
  return {record + offsets_[column], static_cast<std::size_t>(fields_[column].width)};
}

// The records are counted before the end mark joins the body. Since the mark stays there, this is
// called once, after the last cell.
std::string BareRecords::file_bytes() {
  const auto records = static_cast<std::int64_t>(body_.size() / heading_.size());
  body_ += DbfHeader::end_mark;
  return DbfHeader::bytes(fields_, records, body_).append(body_);
}

}  // namespace ostrel::bench
