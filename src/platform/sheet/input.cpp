/*
 * Loads workbook files under a size limit and stores the values read from them. `read_workbook`
 * picks the parser, while `read_guarded` reads the bytes, runs it and turns an `Unreadable` into a
 * `Failure` that names the file. `store` charges each value to an allowance before it enters the
 * sheet.
 */
#include "platform/sheet/input.h"

#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "platform/text/failure.h"

namespace ostrel {

void store(Sheet& sheet, CellAddress at, ReadValue read, Allowance& allowance) {
  if (!at.valid()) throw Unreadable{};
  const auto* text = std::get_if<Text>(&read.value);
  if (text && text->blank()) return;
  // Comes before the move below, since `text` points into `read.value`.
  allowance.take_cell(text ? text->view().size() : 0);
  sheet.set(at.row, at.column, std::move(read.value));
  // `set` clears this flag, so it has to be written afterwards.
  sheet.cell_at(at.row, at.column).time_of_day = read.time_of_day;
}

Workbook read_guarded(const std::filesystem::path& file, std::string_view kind,
                      const std::function<Workbook(std::string_view)>& parse) {
  try {
    std::error_code missing;  // read_file reports it
    // Checked before reading, so that a file over the limit is not loaded into memory.
    if (const auto size = std::filesystem::file_size(file, missing); !missing && size > max_input_bytes)
      throw too_large;
    const std::string bytes = read_file(file);
    if (bytes.empty()) throw Unreadable{"檔案是空的"};
    return parse(bytes);
  } catch (const Unreadable& unreadable) {
    throw Failure(fmt::format("無法讀取{} {}：{}。", kind, path_text(file), unreadable.reason));
  }
}

Workbook read_workbook(const std::filesystem::path& file) {
  return read_guarded(file, "活頁簿", [](std::string_view bytes) {
    // The first bytes decide, not the file's extension.
    if (bytes.starts_with("PK")) return parse_xlsx(bytes);
    if (bytes.starts_with("\xD0\xCF\x11\xE0")) return parse_xls(bytes);
    throw not_a_workbook;
  });
}

std::string from_utf16(std::u16string_view units) {
  std::string text;
  for (std::size_t at = 0; at < units.size(); ++at) {
    char32_t code = units[at];
    if ((code & 0xFC00) == 0xD800 && at + 1 < units.size() && (units[at + 1] & 0xFC00) == 0xDC00) {
      // The pair 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      code = 0x10000 + ((code & 0x3FF) << 10) + (units[++at] & 0x3FF);
    } else if ((code & 0xF800) == 0xD800 || code == 0) {
      // Half a surrogate pair or a null character becomes a question mark.
      code = U'?';
    }
    constexpr int lead_marks[] = {0x00, 0xC0, 0xE0, 0xF0};
    // U+4E2D has two trailing bytes and comes out as E4 B8 AD.
    int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    text += static_cast<char>(lead_marks[trailing] | code >> 6 * trailing);
    while (trailing-- > 0) text += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3F));
  }
  return text;
}

}  // namespace ostrel
