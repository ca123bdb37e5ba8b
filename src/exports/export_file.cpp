/*
 * Places export files in the data folder, words the preview notice, writes the records and tells
 * the clerk which characters did not survive.
 */
#include "exports/export_file.h"

#include "framework/utility/documents.h"
#include "framework/utility/runs.h"
#include "platform/files/fixed_width.h"
#include "platform/files/paths.h"

namespace ostrel::exports {
namespace {

constexpr std::string_view naming_headings[] = {"學號", "報名序號", "班級代碼", "班級座號", "座號", "姓名"};

}  // namespace

std::filesystem::path export_file(const Office& office, const std::string& name) {
  return office.app_root / "data" / name;
}

std::string preview_first(const std::filesystem::path& file, bool closed) {
  return fmt::format("系統會先預覽資料，然後輸出文字檔<{}{}", path_text(file), closed ? ">" : "");
}

void write_export(Office& office, const Table& records, const std::filesystem::path& file) {
  // The file is written before anything is reported, so the clerk hears of losses in a file that
  // already exists.
  const std::string losses = write_fixed_width_text(records, file);
  const auto fields = records.fields();
  if (std::ranges::find(fields, "姓名", &Field::heading) == fields.end())
    return tell_losses(office.clerk, losses);
  // A student is named as the preview shows the record: by its class, seat or entry number, then the name.
  std::vector<int> naming;
  // Walks the table's own columns, so the naming parts come in the order of the record and not in
  // that of `naming_headings`.
  for (int column = 0; column < std::ssize(fields); ++column) {
    if (std::ranges::find(naming_headings, fields[column].heading) != std::end(naming_headings))
      naming.push_back(column);
  }
  CharactersLeftOut changed(CharactersLeftOut::Into::files);
  changed.check_rows(records, naming);
  changed.tell(office.clerk);
}

}  // namespace ostrel::exports
