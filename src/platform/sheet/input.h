#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/sheet/serial_date.h"
#include "platform/sheet/workbook.h"

/// What the readers of templates and workbooks share. None of them trusts its file.
namespace ostrel {

/// Why a file cannot be read, in the operator's words. `read_guarded` adds the file's name.
struct Unreadable {
  std::string reason = "檔案不完整或已損毀";
};

constexpr std::size_t max_input_bytes = 64 << 20;
constexpr std::size_t max_input_sheets = 1000;
inline const Unreadable too_large{"內容過大"};
inline const Unreadable not_a_workbook{"不是 .xls 或 .xlsx 格式"};
inline const Unreadable needs_password{"檔案有密碼保護，請先取消密碼再存檔"};

/// The memory that one file may ask for, however small it is itself.
class Allowance {
 public:
  void take_cell(std::size_t text_bytes = 0) {
    constexpr std::size_t cell_bytes = 128;
    if (cell_bytes + text_bytes > left_) throw too_large;
    left_ -= cell_bytes + text_bytes;
  }

 private:
  std::size_t left_ = 256 << 20;
};

/// Stores a value read from a file.
void store(Sheet& sheet, CellAddress at, ReadValue read, Allowance& allowance);

Workbook read_guarded(const std::filesystem::path& file, std::string_view kind,
                      const std::function<Workbook(std::string_view bytes)>& parse);

std::string from_utf16(std::u16string_view units);

Workbook parse_xlsx(std::string_view bytes);
Workbook parse_xls(std::string_view bytes);

}  // namespace ostrel
