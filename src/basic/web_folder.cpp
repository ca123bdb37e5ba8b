/*
 * Brings typed or stored folder text into one form and resolves it to paths. Showing, storing and
 * opening a folder all go through folder_text, while the functions that return a path throw
 * Failure when the folder or file is not there.
 */
#include "basic/web_folder.h"

#include "platform/files/paths.h"

namespace ostrel::basic {
namespace {

bool is_dbf(std::string_view path) {
  return path.size() > 4 &&
         std::ranges::equal(path.substr(path.size() - 4), std::string_view(".dbf"),
                            [](char left, char right) { return std::tolower(left) == right; });
}

}  // namespace

Text folder_text(std::string_view typed) {
  std::string folder(trim(typed));
  // "h:\sltcor.dbf" becomes "h:\". Without a separator find_last_of gives npos, and npos + 1 is 0,
  // so a bare file name leaves an empty folder.
  if (is_dbf(folder)) folder.erase(folder.find_last_of("\\/:") + 1);
  // Only a path with slashes and no backslash is ended with a slash; a mixed one gets a backslash.
  const bool slashed = folder.find('/') != std::string::npos && folder.find('\\') == std::string::npos;
  if (!folder.empty() && !folder.ends_with('\\') && !folder.ends_with('/')) folder += slashed ? '/' : '\\';
  return folder;
}

Text stored_web_folder(Settings& settings) {
  if (!settings.has(s_wdir)) settings.set(s_wdir, s_wdir.fallback);
  return folder_text(settings.get(s_wdir));
}

Text shown_folder(const Office& office, std::string_view typed) {
  const Text folder = folder_text(typed);
  return folder.blank() ? folder : folder_text(path_text(office.path(folder)));
}

std::filesystem::path web_folder(const Office& office, std::string_view typed) {
  const Text folder = folder_text(typed);
  if (folder.blank()) throw Failure("指定目錄不可以是空白");
  const std::filesystem::path path = office.path(folder);
  if (!std::filesystem::is_directory(path)) throw Failure("找不到網站資料庫目錄 " + path_text(path));
  return path;
}

std::filesystem::path web_folder(const Office& office) {
  return web_folder(office, office.settings.get(s_wdir));
}

std::filesystem::path portal_file(const std::filesystem::path& folder, std::string_view name) {
  const std::filesystem::path file = resolve_path(folder, name);
  if (!std::filesystem::is_regular_file(file)) throw Failure("找不到檔案" + path_text(file));
  return file;
}

}  // namespace ostrel::basic
