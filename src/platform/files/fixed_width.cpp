/*
 * Encodes table values as fixed-width Big5 cells and joins them into lines. `append_value` and
 * `append` pass work to each other: typed values are fitted to the field first, while texts go
 * straight to the encoding. Both add to the end of the caller's string and leave the cell at the
 * field's width. Losses gather in the encoder as cells are written, so they are to be asked for
 * once the last cell is done.
 */
#include "platform/files/fixed_width.h"

#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "platform/text/failure.h"
#include "platform/text/xml_characters.h"

namespace ostrel {
namespace {

/// Right-aligned in the field, with as many of its decimals as fit.
bool append_digits(std::string& bytes, const Field& field, Number number) {
  // Tries fewer decimals until the digits fit: 1234 with two decimals in a width of 5 fails as
  // 1234.00 and 1234.0, then goes in as 1234 after one space. When nothing fits, `bytes` is left
  // untouched.
  Number::Spelling room;
  for (int decimals = field.decimals; decimals >= 0; --decimals) {
    const std::string_view digits = number.spell(room, decimals);
    if (std::ssize(digits) <= field.width) {
      bytes.append(field.width - digits.size(), ' ').append(digits);
      return true;
    }
  }
  return false;
}

std::string lines_of(const Table& table, CellEncoder& encoder) {
  const auto fields = table.fields();
  // Two bytes for the CR LF, so that the reserve covers whole lines.
  std::size_t line = 2;
  for (const Field& field : fields) line += field.width;
  std::string bytes;
  bytes.reserve(line * table.size());
  for (int row = 0, rows = table.size(); row < rows; ++row) {
    for (int column = 0; column < std::ssize(fields); ++column)
      encoder.append_value(bytes, fields[column], table.get(row, column), row + 1);
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace

std::string CellEncoder::cell(const Field& field, const Value& value, RowId row_number) {
  std::string bytes;
  append_value(bytes, field, value, row_number);
  return bytes;
}

// A secret field goes to `append` whatever its value, and never reaches the number check. For the
// rest `fitted` decides the kind. It must not give a Text for a field that is not text, since
// `append` would send that back here.
void CellEncoder::append_value(std::string& bytes, const Field& field, const Value& value, RowId row_number) {
  const Text* text = std::get_if<Text>(&value);
  if (field.secret || (text && field.type == FieldType::text)) {
    append(bytes, field, text ? text->view() : "", row_number);
    return;
  }
  const Value kept = field.fitted(value);
  if (const Text* fitted = std::get_if<Text>(&kept)) return append(bytes, field, fitted->view(), row_number);
  if (const Number* number = std::get_if<Number>(&kept)) {
    if (append_digits(bytes, field, *number)) return;
    throw Failure(fmt::format("無法寫入 {}：第 {} 筆的數值 {} 超出欄位 {} 的寬度", file_name_, row_number,
                              *number, field.name));
  }
  const std::size_t start = bytes.size();
  if (const Date* date = std::get_if<Date>(&kept)) {
    if (!date->blank())
      fmt::format_to(std::back_inserter(bytes), "{:04}{:02}{:02}", date->gregorian_year(), date->month(),
                     date->day());
  } else {
    bytes += std::get<bool>(kept) ? 'T' : 'F';
  }
  // Pads or cuts from where this cell began, not from the start of `bytes`. A blank date has added
  // nothing and so becomes all spaces.
  bytes.resize(start + std::max(0, field.width), ' ');
}

void CellEncoder::append(std::string& bytes, const Field& field, std::string_view text, RowId row_number) {
  const std::size_t start = bytes.size();
  // Tested before the type, so a secret's content is not encoded and can show up in no loss
  // message.
  if (field.secret) {
    // written blank
  } else if (field.type != FieldType::text) {
    return append_value(bytes, field, Text(text), row_number);
  } else if (plain_field(text)) {
    bytes += text.substr(0, std::max(0, field.width));
  } else if (!fits_field(text)) {
    // A line break would split the record for the reader, and U+001A end a .dbf file there.
    losses_.push_back(fmt::format("第 {} 筆 {}：控制字元", row_number, field.name));
    // The altered text goes through from the start, so characters in it that Big5 lacks can add a
    // loss of their own for the same cell.
    return append(bytes, field, field_text(text), row_number);
  } else {
    std::string lost;
    big5::append_encoded(bytes, text, field.width, &lost);
    if (!lost.empty()) losses_.push_back(fmt::format("第 {} 筆 {}：{}", row_number, field.name, lost));
  }
  bytes.resize(start + std::max(0, field.width), ' ');
}

// Lists the first 20 and then the total, not the remainder: 25 losses give 20 lines and a closing
// line that says 25.
std::string CellEncoder::losses() const {
  if (losses_.empty()) return {};
  constexpr std::size_t listed = 20;
  std::string text =
      fmt::format("{} 中下列的字無法照寫：沒有 Big5 字碼的字已寫成「？」，控制字元已略去：", file_name_);
  for (std::size_t each = 0; each < std::min(listed, losses_.size()); ++each) text += "\n" + losses_[each];
  if (losses_.size() > listed) text += fmt::format("\n…共 {} 處", losses_.size());
  return text;
}

std::string fixed_width_text(const Table& table, std::string* losses) {
  CellEncoder encoder(table.name());
  std::string bytes = lines_of(table, encoder);
  // Read after `lines_of`, which is what fills the encoder's list.
  if (losses) *losses = encoder.losses();
  return bytes;
}

std::string write_fixed_width_text(const Table& table, const std::filesystem::path& file) {
  CellEncoder encoder(path_text(file));
  // The lines are built in full before the file is replaced, so a number too wide for its field
  // throws while the old file still stands.
  replace_file(file, lines_of(table, encoder));
  return encoder.losses();
}

}  // namespace ostrel
