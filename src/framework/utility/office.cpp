#include "framework/utility/office.h"

#include <algorithm>

#include "platform/files/open_file.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "platform/store/backup.h"
#include "school/installation.h"
#include "school/tables.h"

namespace ostrel {
namespace {

/// Whose clerk is asked while a file waits.
const Office* answering = nullptr;

std::filesystem::path laid_out(const std::filesystem::path& root) {
  // An installation in use that has lost its settings file is asked about as one whose file is empty.
  if (std::filesystem::is_directory(root / "data") && !std::filesystem::exists(settings_file(root)))
    replace_file(settings_file(root), "");
  lay_out_installation(root);
  return std::filesystem::absolute(root);
}

/// A setting that does not read, or a file that has lost them all, would start the office on the fallbacks,
/// and one that worked on a server on a store of this PC's own.
Settings read_settings(const std::filesystem::path& root, Clerk& clerk, bool local) {
  Settings settings(settings_file(root));
  settings.check(setting::first_values());
  settings.check(setting::ranges());
  settings.check(setting::text_limits());
  if (!settings.empty()) return settings;
  const std::string where = local ? "並在這部電腦上使用一個新的本機資料庫" : "";
  if (!clerk.ask(fmt::format("設定檔 {} 不見了或是空的，學校名稱、學年度與資料庫的位置都已遺失。\n"
                             "若這個檔案是被誤刪的，請選「否」，再從其他電腦或備份複製回來。\n"
                             "要以預設的設定開始{}嗎?",
                             settings.file().string(), where),
                 Icon::exclamation))
    throw Cancelled();
  settings.set_all(starting_settings());
  return settings;
}

std::string checked(const std::string& location) {
  check_store_file(location);
  return location;
}

}  // namespace

Office::Office(const std::filesystem::path& root, Clerk& clerk, const std::string& location)
    : app_root(laid_out(root)),
      clerk(clerk),
      settings(read_settings(app_root, clerk, location.empty())),
      store(checked(location.empty() ? store_location(app_root, settings) : location), catalog()) {
  store.while_waiting = [&clerk](std::chrono::milliseconds waited) { return clerk.keeps_waiting(waited); };
  finish_staged_files(store);
  remove_left_backups(store, app_root);
  follow_settings();
  // Files are the program's, not one store's: their waits go to the office opened last.
  OpenFile::while_waiting = [&clerk](const std::filesystem::path& file, std::chrono::milliseconds waited) {
    return clerk.keeps_waiting_for(file, waited);
  };
  answering = this;
}

Office::~Office() {
  if (answering != this) return;
  OpenFile::while_waiting = nullptr;
  answering = nullptr;
}

std::filesystem::path Office::path(std::string_view typed, std::string_view extension) const {
  const std::filesystem::path bare = resolve_path(app_root, trim(typed));
  if (extension.empty() || bare.has_extension()) return bare;
  return resolve_path(app_root, fmt::format("{}{}", trim(typed), extension));
}

void Office::follow_settings() {
  term = settings.term();
  exam = std::clamp(settings.get(setting::s_exam), 1, 5);
  if (on_new_settings) on_new_settings();
}

}  // namespace ostrel
