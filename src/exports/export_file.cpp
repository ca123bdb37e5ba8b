#include "exports/export_file.h"

#include "framework/utility/documents.h"
#include "platform/files/fixed_width.h"
#include "platform/files/paths.h"

namespace ostrel::exports {

std::filesystem::path export_file(const Office& office, const std::string& name) {
  return office.app_root / "data" / name;
}

std::string preview_first(const std::filesystem::path& file, bool closed) {
  return fmt::format("系統會先預覽資料，然後輸出文字檔<{}{}", path_text(file), closed ? ">" : "");
}

void write_export(Office& office, const Table& records, const std::filesystem::path& file) {
  tell_losses(office.clerk, write_fixed_width_text(records, file));
}

}  // namespace ostrel::exports
