#include "school/installation.h"

#include "platform/text/failure.h"

namespace ostrel {
namespace {

void make_folder(const std::filesystem::path& folder) {
  std::error_code trouble;
  std::filesystem::create_directories(folder, trouble);
  if (trouble) throw Failure(fmt::format("無法建立資料夾 {}：{}", folder.string(), trouble.message()));
}

}  // namespace

std::filesystem::path settings_file(const std::filesystem::path& root) {
  return root / "sch.toml";
}

void lay_out_installation(const std::filesystem::path& root) {
  for (const char* folder : {"data/upload", "photo", "score1", "score2", "scorem1", "scorem2", "scoreg1"})
    make_folder(root / folder);
  if (std::filesystem::exists(settings_file(root))) return;

  const Term now = Term::on(Date::today());
  std::vector<SettingValue> values = setting::first_values();
  values.push_back(setting::s_year.as(now.year));
  values.push_back(setting::s_ul.as(number_of(now.semester)));
  Settings(settings_file(root)).set_all(values);
}

std::string store_location(const std::filesystem::path& root, const Settings& settings) {
  const Text server = settings.get(setting::s_database).trimmed();
  if (server.blank()) return (root / "data" / "ostrel.db").string();
  // Anything else would be taken for a file name, and the office would work on a new, empty store.
  if (!server.starts_with("postgresql://") && !server.starts_with("postgres://"))
    throw Failure(
        fmt::format("設定檔 {} 的 s_database 必須以 postgresql:// 開頭。", settings.file().string()));
  return server.str();
}

}  // namespace ostrel
