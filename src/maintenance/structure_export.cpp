#include "maintenance/structure_export.h"

#include "credits/failed_files.h"
#include "maintenance/table_description.h"
#include "platform/files/paths.h"
#include "platform/sheet/workbook.h"
#include "platform/store/row_table.h"

namespace ostrel::maintenance {
namespace {

std::vector<std::filesystem::path> dbf_files_in(const std::filesystem::path& folder) {
  std::error_code failed;
  std::filesystem::directory_iterator listing(folder, failed);
  if (failed) throw Failure(fmt::format("無法讀取資料夾 {}", path_text(folder)));
  std::vector<std::filesystem::path> files;
  for (const auto& entry : listing) {
    if (entry.is_regular_file() && upper(path_text(entry.path().extension())) == ".DBF")
      files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

bool is_data_folder(const Office& office, const std::filesystem::path& folder) {
  std::error_code unused;
  return std::filesystem::equivalent(folder, office.app_root / "data", unused);
}

}  // namespace

int export_structures(Office& office, const std::filesystem::path& folder,
                      const std::function<void(std::string_view)>& now_at) {
  if (!std::filesystem::is_directory(folder)) throw Failure("找不到資料夾 " + path_text(folder));
  const std::vector<const Schema*> tables =
      is_data_folder(office, folder) ? office.store.catalog().tables : std::vector<const Schema*>{};
  const std::vector<std::filesystem::path> files = dbf_files_in(folder);
  std::vector<Hold> holds;
  for (const Schema* table : tables) holds.push_back(office.store.hold(table->name, Access::shared));
  for (const auto& file : files) holds.push_back(credits::hold_file(office.store, file, Access::shared));

  int number = 0;
  const auto write = [&](std::string_view name, std::vector<FieldDescription> fields) {
    now_at(name);
    write_xlsx(workbook_of(table_of(std::move(fields))), folder / fmt::format("struct{}.xlsx", ++number));
  };
  for (const Schema* table : tables) write(table->name, describe(*table));
  for (const auto& file : files) write(path_text(file.filename()), describe(DbfTable(file)));
  return number;
}

}  // namespace ostrel::maintenance
