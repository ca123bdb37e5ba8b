/*
 * Builds the portal's folder box around one shared step, which shows a folder in its full form and
 * may store it as the setting. Typing reaches that step through the binding, picking through the
 * chooser's callback.
 */
#include "maintenance/form/portal_folder_box.h"

#include "basic/web_folder.h"
#include "framework/corvel/path_box.h"
#include "platform/files/paths.h"

namespace ostrel::maintenance {

Row portal_folder_box(Office& office, std::string_view label, Text& folder, FolderTyping typing) {
  folder = basic::shown_folder(office, basic::stored_web_folder(office.settings));
  // The box shows the folder meant; the setting keeps it as typed, so that a moved installation finds its
  // own.
  const auto take = [&office, &folder](std::string_view typed, bool store) {
    folder = basic::shown_folder(office, typed);
    if (store && !folder.blank()) office.settings.set(basic::s_wdir, basic::folder_text(typed));
  };
  const Binding typed =
      bound([&folder] { return folder; },
            [take, typing](const Text& text) { take(text, typing == FolderTyping::stores); });
  const PathChosen chosen = [take, &folder](const std::optional<std::filesystem::path>& picked) {
    if (picked) {
      // Stored whatever the typing mode, unlike typed text.
      take(path_text(*picked), true);
    } else {
      folder = "";
    }
  };
  return path_box(office, label, typed,
                  {.prompt = "請選擇網站資料庫的磁碟目錄", .kind = PathRequest::Kind::folder}, chosen,
                  "選擇檔案後自動開啟");
}

}  // namespace ostrel::maintenance
