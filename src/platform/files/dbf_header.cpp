/*
 * Turns the head of a .dbf file into a row layout and builds such a head for new files. Reading
 * walks the descriptors in file order, and `add_field` lengthens `blank_row` as it goes, so that
 * string's length gives first the offset of the next field and at the end the row size. Writing
 * goes the other way from a list of fields, with names made unique. Both rest on the same block
 * positions and little-endian numbers, so what `stamped` lays down `read` can take up.
 */
#include "platform/files/dbf_header.h"

#include <algorithm>
#include <optional>
#include <set>

#include "platform/text/failure.h"

namespace ostrel {
namespace {

// The header is one block about the file, one for each field, and a terminator.
constexpr int block = 32;
constexpr char terminator = '\r';
constexpr int rows_at = 4, size_at = 8, row_size_at = 10, stamp_at = 20, stamp_size = 8, code_page_at = 29;
constexpr int type_at = 11, width_at = 16, decimals_at = 17;
constexpr char dbase_iii = 0x03, code_page_950 = 0x78;
constexpr std::string_view known_versions = "\x03\x04\x05\x30\x31\x32\x43\x63\x83\x8B\xCB\xF5\xFB";

// Starts from the highest byte, so 34 12 gives 0x1234. The cast to unsigned keeps a byte above
// 0x7F from spreading its sign over the bits already gathered.
std::int64_t whole_at(std::string_view bytes, int at, int size) {
  std::int64_t whole = 0;
  while (size-- > 0) whole = whole << 8 | static_cast<std::uint8_t>(bytes[at + size]);
  return whole;
}

// Keeps only the low `size` bytes: 300 in two bytes is 2C 01, and higher bits are dropped without
// a word.
std::string little_endian(std::uint64_t whole, int size) {
  std::string bytes;
  for (; size > 0; --size, whole >>= 8) bytes += static_cast<char>(whole);
  return bytes;
}

// No type means that the field is passed over, though its width still counts in the row.
std::optional<FieldType> type_of(char letter) {
  switch (letter) {
    case 'C': return FieldType::text;
    case 'N':
    case 'F': return FieldType::number;
    case 'D': return FieldType::date;
    case 'L': return FieldType::logical;
    default: return std::nullopt;
  }
}

// Indexed by the enumerator's numeric value, so reordering FieldType would change the letters
// written.
char letter_of(FieldType type) {
  return "CNDL"[static_cast<int>(type)];
}

// The name ends at the first NUL, or at the type letter when there is none. Letters are lowered
// only after decoding, because the second byte of a Big5 character can look like an ASCII capital.
std::string name_in(std::string_view descriptor) {
  const std::string_view bytes = descriptor.substr(0, std::min<std::size_t>(descriptor.find('\0'), type_at));
  std::string name = big5::decode(trim(bytes));
  for (char& each : name) {
    if (each >= 'A' && each <= 'Z') each += 'a' - 'A';
  }
  return name;
}

// The offset must be taken before `blank_row` grows. It starts at one byte, the deletion mark, so
// a first field 10 wide lies at offset 1 and the next at 11.
void add_field(DbfHeader& header, std::string_view descriptor) {
  const char letter = descriptor[type_at];
  const int width = static_cast<int>(whole_at(descriptor, width_at, 1));
  const auto type = type_of(letter);
  if (type && width > 0) {
    const int decimals =
        type == FieldType::number ? static_cast<int>(whole_at(descriptor, decimals_at, 1)) : 0;
    header.fields.push_back({name_in(descriptor), *type, width, std::min(decimals, 9)});
    header.offsets.push_back(header.row_size());
  } else {
    header.passed_over.emplace(name_in(descriptor), letter);
  }
  // Ten bytes are a memo's block number in digits; other unknown fields are binary.
  header.blank_row.append(width, type || width == 10 ? ' ' : '\0');
  // Name, type, width and decimals go in, for passed-over fields too. The date and row count stay
  // out, so adding rows leaves the identity as it was.
  header.identity.append(descriptor.substr(0, type_at + 1)).append(descriptor.substr(width_at, 2));
}

/// Cutting may make two names one; the later gets a number.
std::string short_name(const Field& field, std::set<std::string>& taken) {
  // With `examination1` and `examination2`, the first becomes EXAMINATIO and the second
  // EXAMINATI2: the name is cut again to make room for its number.
  std::string name = upper(big5::cut(field.name, DbfHeader::name_width));
  for (int number = 2; !taken.insert(name).second; ++number) {
    const std::string suffix = std::to_string(number);
    name = upper(big5::cut(field.name, DbfHeader::name_width - static_cast<int>(suffix.size()))) + suffix;
  }
  return big5::encode(name);
}

}  // namespace

DbfHeader DbfHeader::read(std::string_view head, std::int64_t file_size, std::string_view file_name) {
  const auto require = [&](bool sound, std::string_view fault) {
    if (!sound) throw Failure(fmt::format("無法讀取資料檔 {}：{}", file_name, fault));
  };
  require(head.size() > block && known_versions.find(head[0]) != std::string_view::npos, "不是 DBF 格式");
  DbfHeader header{.size = static_cast<int>(whole_at(head, size_at, 2)),
                   .rows = whole_at(head, rows_at, 4),
                   .blank_row = " ",
                   .identity = std::string(head.substr(stamp_at, stamp_size))};
  require(header.size > block && header.size <= std::ssize(head), "檔頭不完整");
  // The check inside keeps both this descriptor and the next terminator test within the header,
  // which was found above to lie wholly in `head`.
  for (int at = block; head[at] != terminator; at += block) {
    require(at + block < header.size, "檔頭已損毀");
    add_field(header, head.substr(at, block));
  }
  const auto row_size = whole_at(head, row_size_at, 2);
  // The widths must add up to the declared row size, or the offsets would point into the wrong
  // cells.
  require(header.row_size() > 1 && header.row_size() == row_size, "欄位寬度與資料長度不符");
  require(!header.fields.empty(), "沒有可用的欄位");
  // Row numbers start at 1, so the start of row `rows + 1` is the end of the last row: a header of
  // 97 bytes and 3 rows of 20 need 157. Extra bytes after that are accepted.
  require(header.start_of(header.rows + 1) <= file_size, "檔案不完整，資料比檔頭記載的筆數少");
  return header;
}

std::string DbfHeader::bytes(std::span<const Field> fields, std::int64_t rows, std::string_view body) {
  return stamped(fields, rows, std::hash<std::string_view>{}(body));
}

std::string DbfHeader::stamped(std::span<const Field> fields, std::int64_t rows, std::uint64_t stamp) {
  std::string descriptors;
  std::set<std::string> names;
  int row_size = 1;
  for (const Field& field : fields) {
    std::string descriptor = short_name(field, names);
    // Padding with NULs also ends the name for `name_in`.
    descriptor.resize(block);
    descriptor[type_at] = letter_of(field.type);
    descriptor[width_at] = static_cast<char>(field.width);
    descriptor[decimals_at] = static_cast<char>(field.decimals);
    descriptors += descriptor;
    row_size += field.width;
  }
  std::string head =
      dbase_iii + tally(rows) + little_endian(block + descriptors.size() + 1, 2) + little_endian(row_size, 2);
  // Readers ignore these reserved bytes; by them a PC that has the file open sees it was written anew.
  head.resize(stamp_at);
  head += little_endian(stamp, stamp_size);
  // Zero-fills the rest of the block, so the code page byte can then be set in place.
  head.resize(block);
  head[code_page_at] = code_page_950;
  return head + descriptors + terminator;
}

// Seven bytes, from `tally_offset` up to the header size: a year such as 2024 is stored as 124,
// then month, day and a four-byte count.
std::string DbfHeader::tally(std::int64_t rows) {
  const Date today = Date::today();
  return little_endian(today.gregorian_year() - 1900, 1) + little_endian(today.month(), 1) +
         little_endian(today.day(), 1) + little_endian(rows, 4);
}

}  // namespace ostrel
