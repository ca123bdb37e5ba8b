#include "platform/sheet/input.h"

#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "platform/text/failure.h"

namespace ostrel {

void store(Sheet& sheet, CellAddress at, Value value, Allowance& allowance) {
  if (!at.valid()) throw Unreadable{};
  const auto* text = std::get_if<Text>(&value);
  if (text && text->blank()) return;
  allowance.take_cell(text ? text->view().size() : 0);
  sheet.set(at.row, at.column, std::move(value));
}

Workbook read_guarded(const std::filesystem::path& file, std::string_view kind,
                      const std::function<Workbook(std::string_view)>& parse) {
  try {
    std::error_code missing;  // read_file reports it
    if (const auto size = std::filesystem::file_size(file, missing); !missing && size > max_input_bytes) throw too_large;
    const std::string bytes = read_file(file);
    if (bytes.empty()) throw Unreadable{"檔案是空的"};
    return parse(bytes);
  } catch (const Unreadable& unreadable) {
    throw Failure(fmt::format("無法讀取{} {}：{}。", kind, path_text(file), unreadable.reason));
  }
}

}  // namespace ostrel
