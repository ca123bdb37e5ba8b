#include "exports/export_file.h"

#include "framework/utility/documents.h"
#include "framework/utility/runs.h"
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
  const std::string losses = write_fixed_width_text(records, file);
  const auto fields = records.fields();
  const auto name = std::ranges::find(fields, "姓名", &Field::heading);
  if (name == fields.end()) return tell_losses(office.clerk, losses);
  // A record's first field numbers its student: the seat, the entry number or the class.
  CharactersLeftOut changed(CharactersLeftOut::Into::files);
  if (name == fields.begin()) {
    changed.check_rows(records, {0});
  } else {
    changed.check_rows(records, {0, static_cast<int>(name - fields.begin())});
  }
  changed.tell(office.clerk);
}

}  // namespace ostrel::exports
