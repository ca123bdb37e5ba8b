/*
 * Turns typed or stored text into paths and back, matching names to what is on the disk whatever
 * their letter case. resolve_path picks the folder to start from, and descend walks from it one
 * name at a time through child_in_any_case, so each step searches the folder that the last one
 * found. find_resource uses the same lookup over several folders, while kept_path compares paths
 * by their text alone.
 */
#include "platform/files/paths.h"

#include <algorithm>

#include "platform/files/system.h"
#include "platform/text/text.h"

namespace ostrel {

namespace fs = std::filesystem;

namespace {

fs::path child_in_any_case(const fs::path& folder, const fs::path& name) {
  std::error_code unreadable;
  // The exact spelling wins where names differ only in case, and the folder is listed only when
  // that spelling is missing.
  if (fs::exists(folder / name, unreadable)) return folder / name;
  const std::string wanted = upper(path_text(name));
  // A folder that cannot be listed gives an empty loop, and the name stays as typed.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, unreadable)) {
    if (upper(path_text(entry.path().filename())) == wanted) return entry.path();
  }
  return folder / name;
}

fs::path descend(fs::path folder, const fs::path& relative) {
  for (const fs::path& name : relative) {
    if (!name.empty() && name != ".") folder = child_in_any_case(folder, name);
  }
  return folder;
}

/// What follows "/ostrel" in one of the program's own paths.
std::optional<std::string_view> within_installation(std::string_view path) {
  constexpr std::string_view own = "/OSTREL";
  if (path.size() > 2 && path[1] == ':') path.remove_prefix(2);
  if (upper(path.substr(0, own.size())) != own) return std::nullopt;
  path.remove_prefix(own.size());
  // Without this, /ostrel2/x would pass for one of the program's own paths.
  if (!path.empty() && path.front() != '/') return std::nullopt;
  return path;
}

}  // namespace

fs::path resolve_path(const fs::path& root, std::string_view typed) {
  std::string text(trim(typed));
  std::ranges::replace(text, '\\', '/');
  // The installation may itself be at /ostrel/something.
  const bool spelt_out = !root.empty() && text.starts_with(path_text(root / ""));
  if (const auto rest = within_installation(text); rest && !spelt_out) {
    // C:\ostrel\data\x.dbf has become /data/x.dbf by now; relative_path drops the leading slash,
    // which would otherwise make the join leave root.
    return descend(root, text_path(*rest).relative_path());
  }
  const fs::path path = text_path(text);
  return descend(path.has_root_path() ? path.root_path() : root, path.relative_path());
}

std::string kept_path(const fs::path& root, const fs::path& path) {
  if (root.empty() || !path.is_absolute()) return path_text(path);
  const fs::path relative = path.lexically_normal().lexically_relative(root.lexically_normal());
  // Empty when the two paths have different root names; a leading ".." means that the path lies
  // outside root.
  if (relative.empty() || *relative.begin() == "..") return path_text(path);
  return path_text(relative.generic_string());
}

std::string path_text(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

fs::path text_path(std::string_view text) {
  return std::u8string(text.begin(), text.end());
}

fs::path shipped_folder() {
  return os::executable().parent_path().parent_path() / "share" / "ostrel";
}

std::optional<fs::path> find_resource(const fs::path& root, std::string_view kind,
                                      std::string_view file_name) {
  std::vector<fs::path> folders{shipped_folder() / kind};
  if (!root.empty()) folders.insert(folders.begin(), {child_in_any_case(root, kind), root});
  for (const fs::path& folder : folders) {
    const fs::path file = child_in_any_case(folder, text_path(file_name));
    if (std::error_code unreadable; fs::is_regular_file(file, unreadable)) return file;
  }
  return std::nullopt;
}

}  // namespace ostrel
