/*
 * Prepares an installation folder, clears away interrupted backups and decides which store the
 * office works on. Laying out creates the folders first, then a settings file if there is none.
 * The store's location comes from those settings: a blank `s_database` means the local SQLite
 * file, and a PostgreSQL URL is accepted once its form has been checked.
 */
#include "school/installation.h"

#include "platform/files/open_file.h"
#include "platform/files/replace.h"
#include "platform/text/failure.h"

namespace ostrel {
namespace {

// `create_directories` reports no error for a folder that already exists, so repeating the layout
// is harmless.
void make_folder(const std::filesystem::path& folder) {
  std::error_code trouble;
  std::filesystem::create_directories(folder, trouble);
  if (trouble) throw Failure(fmt::format("無法建立資料夾 {}：{}", folder.string(), in_chinese(trouble)));
}

/// The settings file is in the shared folder, where every user of it can read it.
bool holds_password(std::string_view url) {
  // The caller has already required a postgres scheme, so "://" is present to skip.
  const std::size_t start = url.find("://") + 3, end = url.find_first_of("/?", start);
  const std::string_view authority = url.substr(start, end == url.npos ? url.npos : end - start);
  // In "user:pw@host:5432/db" the part before the last "@" is "user:pw", whose colon marks a
  // password. The colon before the port stands after the "@" and does not count.
  const std::size_t at = authority.rfind('@');
  if (at != authority.npos && authority.substr(0, at).find(':') != authority.npos) return true;
  // A URL can also carry the password as a query parameter.
  return end != url.npos && url.find("password=", end) != url.npos;
}

}  // namespace

std::vector<SettingValue> starting_settings() {
  const Term now = Term::on(Date::today());
  std::vector<SettingValue> values = setting::first_values();
  // `first_values` already holds the year and semester at their fallbacks; these later entries win
  // because `set_all` puts the values in order.
  values.push_back(setting::s_year.as(now.year));
  values.push_back(setting::s_ul.as(number_of(now.semester)));
  return values;
}

std::filesystem::path settings_file(const std::filesystem::path& root) {
  return root / "sch.toml";
}

void lay_out_installation(const std::filesystem::path& root) {
  for (const char* folder : {"data/upload", "photo", "score1", "score2", "scorem1", "scorem2", "scoreg1"})
    make_folder(root / folder);
  // Going on would put every starting value back over what the school has saved.
  if (std::filesystem::exists(settings_file(root))) return;
  Settings(settings_file(root)).set_all(starting_settings());
}

std::filesystem::path backup_snapshot(const std::filesystem::path& root) {
  return root / "data" / "ostrel-backup.db";
}

void remove_left_backups(Store& store, const std::filesystem::path& root) {
  const std::filesystem::path snapshot = backup_snapshot(root);
  // The data folder is matched on the snapshot's exact path, the archive folders on any .zip
  // target.
  remove_left_copies(store, snapshot.parent_path(), [&](const auto& target) { return target == snapshot; });
  for (const char* folder : backup_folders)
    remove_left_copies(store, root / folder, [](const auto& target) { return target.extension() == ".zip"; });
}

std::string store_location(const std::filesystem::path& root, const Settings& settings) {
  const Text server = settings.get(setting::s_database).trimmed();
  if (server.blank()) return (root / "data" / "ostrel.db").string();
  // Anything else would be taken for a file name, and the office would work on a new, empty store.
  if (!server.starts_with("postgresql://") && !server.starts_with("postgres://"))
    throw Failure(
        fmt::format("設定檔 {} 的 s_database 必須以 postgresql:// 開頭。", settings.file().string()));
  if (holds_password(server.view()))
    throw Failure(
        fmt::format("設定檔 {} 的 s_database 含有資料庫的密碼，而共用資料夾的每位使用者都讀得到這個檔案。\n"
                    "請把密碼從網址中刪除，改存在這部電腦的 .pgpass 檔中。",
                    settings.file().string()));
  return server.str();
}

}  // namespace ostrel
