#include "maintenance/backup_archive.h"

#include <fmt/format.h>

#include "platform/files/open_file.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "platform/files/zip_archive.h"
#include "platform/store/backup.h"
#include "school/installation.h"

namespace ostrel::maintenance {
namespace {

namespace fs = std::filesystem;

/// "*" is any run of characters, "?" any one, in any letter case; "*.*" is every name, as it always was.
bool name_fits(std::string_view name, std::string_view pattern) {
  if (pattern == "*.*") return true;
  if (pattern.empty()) return name.empty();
  if (pattern.front() == '*')
    return name_fits(name, pattern.substr(1)) || (!name.empty() && name_fits(name.substr(1), pattern));
  if (name.empty()) return false;
  const bool same = pattern.front() == '?' || upper(name.substr(0, 1)) == upper(pattern.substr(0, 1));
  return same && name_fits(name.substr(1), pattern.substr(1));
}

bool has_wildcard(std::string_view name) {
  return name.find_first_of("*?") != std::string_view::npos;
}

std::vector<SourceFile> files_within(const fs::path& folder, std::string_view pattern) {
  std::vector<SourceFile> files;
  std::error_code failed;
  fs::recursive_directory_iterator listing(folder, failed);
  if (failed) throw cannot_read(folder, failed);
  for (const fs::directory_entry& entry : listing) {
    if (!entry.is_regular_file() || !name_fits(path_text(entry.path().filename()), pattern)) continue;
    files.push_back({path_text(entry.path().lexically_relative(folder).generic_string()), entry.path()});
  }
  std::ranges::sort(files, {}, &SourceFile::name);
  return files;
}

/// The live store's file and those that the engine keeps beside it: "ostrel.db-journal", "-wal", "-holds".
bool is_store_file(const SourceFile& file) {
  return file.name == "ostrel.db" || file.name.starts_with("ostrel.db-");
}

bool same_file(const fs::path& one, const fs::path& other) {
  std::error_code unknown;
  return fs::equivalent(one, other, unknown);
}

/// Whose rights the archive takes: the store's file, or where the store is a server's, the data folder, whose
/// group is the office's.
fs::path rights_model(const Office& office) {
  const std::string file = office.store.file();
  return file.empty() ? backup_snapshot(office.app_root).parent_path() : text_path(file);
}

/// An archive in a folder that is made when missing, as readable as the store.
ZipArchive opened(const Office& office, const fs::path& archive) {
  if (std::error_code failed; !fs::is_directory(archive.parent_path()) &&
                              !fs::create_directories(archive.parent_path(), failed) && failed)
    throw cannot_make_folder(archive.parent_path(), failed);
  return ZipArchive(archive, rights_model(office));
}

std::string told(const ZipArchive& zip, const fs::path& archive) {
  if (!zip.earlier_unread()) return "";
  return fmt::format(
      "這個使用者沒有讀取今天稍早的 {} 的權限（它通常是其他使用者建立的），所以重新建立了它；"
      "稍早放進去而這次沒有打包的檔案已不在其中",
      path_text(archive));
}

void add_all(ZipArchive& zip, const std::vector<SourceFile>& files, std::string_view under,
             const fs::path& archive) {
  for (const SourceFile& file : files)
    if (!same_file(file.path, archive)) zip.add_file(std::string(under) + file.name, file.path);
}

fs::path snapshot_target(const Office& office) {
  return backup_snapshot(office.app_root);
}

}  // namespace

fs::path day_archive(const Office& office, std::string_view folder) {
  return office.app_root / text_path(folder) / (office.today().text("") + ".zip");
}

std::vector<SourceFile> source_files(const Office& office, std::string_view typed) {
  const fs::path path = office.path(typed);
  if (trim(typed).empty()) throw Failure("請輸入來源目錄與檔案");
  if (fs::is_directory(path)) return files_within(path, "*");
  const std::string name = path_text(path.filename());
  if (has_wildcard(name)) {
    if (!fs::is_directory(path.parent_path()))
      throw Failure("找不到來源目錄 " + path_text(path.parent_path()));
    return files_within(path.parent_path(), name);
  }
  if (!fs::is_regular_file(path)) throw Failure("找不到來源檔案 " + path_text(path));
  return {{name, path}};
}

std::string back_up_data(Office& office, std::string_view source, const fs::path& archive,
                         const GoingOn& going_on) {
  std::vector<SourceFile> files = source_files(office, source);
  std::erase_if(files, is_store_file);
  // Another PC's copy, while it backs up too.
  std::erase_if(files,
                [&](const SourceFile& file) { return is_staged_copy(file.path, snapshot_target(office)); });
  ZipArchive zip = opened(office, archive);
  // Never put in place: it is packed, and removed with the run.
  StagedFile snapshot(snapshot_target(office), office.store, StagedFile::Held{});
  snapshot.owner_only();
  // The copy of the store takes about a third of the time, the archive the rest.
  constexpr double copied_share = 0.3;
  double reached = 0;
  const auto part = [&](double from, double to) {
    return going_on ? GoingOn([&going_on, &reached, from, to](double done) {
      reached = from + (to - from) * done;
      return going_on(reached);
    })
                    : GoingOn();
  };
  copy_into_file(office.store, snapshot.path(), part(0, copied_share));
  // Checked while it is packed, and the archive put in place only once the copy has passed.
  IntegrityCheck checking(snapshot.path());
  zip.add_file("data/ostrel.db", snapshot.path());
  add_all(zip, files, "data/", archive);
  zip.write(office.store, part(copied_share, 1), [&] {
    checking.verdict(going_on ? std::function<bool()>([&] { return going_on(reached); })
                              : std::function<bool()>());
  });
  return told(zip, archive);
}

std::string back_up_folder(Office& office, std::string_view source, const fs::path& archive,
                           const GoingOn& going_on) {
  const std::vector<SourceFile> files = source_files(office, source);
  ZipArchive zip = opened(office, archive);
  add_all(zip, files, "", archive);
  zip.write(office.store, going_on);
  return told(zip, archive);
}

}  // namespace ostrel::maintenance
