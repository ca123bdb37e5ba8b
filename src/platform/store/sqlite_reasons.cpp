/*
 * Puts SQLite's failures into Chinese sentences an office user can act on. Before a store is used,
 * check_writable_store tests the folder and then the file, and throws a Failure naming the user
 * and who does have the right. After a call has failed, sqlite_reason reads the connection's error
 * code and the system's errno and picks a sentence from the two. A full disk gets a closer look,
 * because the store and the engine's temporary files may lie on different disks.
 */
#include "platform/store/sqlite_reasons.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <grp.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/store/engine.h"
#include "platform/text/failure.h"
#include "platform/text/system_error.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// The name is copied out of the C library's own storage, which a later lookup may overwrite. An id
// without an account is given as its digits.
std::string user_name(uid_t user) {
  const passwd* known = ::getpwuid(user);
  return known ? known->pw_name : std::to_string(user);
}

std::string group_name(gid_t group) {
  const struct group* known = ::getgrgid(group);
  return known ? known->gr_name : std::to_string(group);
}

/// As its owner, group and rights say; lists of rights beyond them are not read.
std::string who_may_write(const fs::path& place, int refusal) {
  // Asked first, because the mode bits of a file on a read-only disk may still grant writing.
  if (refusal == EROFS) return "它所在的磁碟是唯讀的，沒有人可以寫入";
  struct stat status {};
  if (::stat(place.c_str(), &status) != 0) return "無法得知誰可以寫入";
  std::vector<std::string> writers;
  if (status.st_mode & S_IWUSR) writers.push_back("使用者 " + user_name(status.st_uid));
  if (status.st_mode & S_IWGRP) writers.push_back("群組 " + group_name(status.st_gid) + " 的成員");
  if (status.st_mode & S_IWOTH) writers.push_back("所有使用者");
  if (writers.empty()) return "它設為唯讀，沒有人可以寫入";
  const std::string listed = fmt::format("{}", fmt::join(writers, "與"));
  // A space parts a Latin name from the Chinese that follows: "使用者 amy" ends in a byte below 0x80
  // and gets one, "所有使用者" ends in a UTF-8 byte above it and gets none. The list is not empty here,
  // so back() is valid.
  return fmt::format("只有{}{}可以寫入", listed, static_cast<unsigned char>(listed.back()) < 0x80 ? " " : "");
}

void check_writable(const fs::path& place, std::string_view kind, const fs::path& store) {
  // Other errors, such as a path that does not exist, pass silently and are left for the engine to
  // report.
  if (::access(place.c_str(), W_OK) == 0 || (errno != EACCES && errno != EPERM && errno != EROFS)) return;
  // Kept at once, since the lookups made for the message may change errno.
  const int refusal = errno;
  throw Failure(fmt::format(
      "無法開啟資料庫 {}：使用者 {} 不能寫入{} {}，{}。\n"
      "資料庫並沒有損壞：請系統管理者給這個使用者寫入的權限，或改以可以寫入的使用者登入。",
      store.string(), user_name(::geteuid()), kind, place.string(), who_may_write(place, refusal)));
}

/// The system's reason for what the engine could not do, none where it gives none.
std::string in_chinese(int error) {
  switch (error) {
    // An empty text means that the system gave no reason; sqlite_reason tests for it.
    case 0: return "";
    case EACCES:
    case EPERM: return "沒有權限";
    case EROFS: return "磁碟是唯讀的";
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return reasons::disk_full;
    default: return ostrel::in_chinese(std::error_code(error, std::generic_category()));
  }
}

/// Where the engine keeps what does not fit in memory, as it looks for it.
fs::path temporary_folder() {
  // The order matters: the first folder that can be written and entered wins, so one that is set
  // but unusable is passed over for the next.
  if (sqlite3_temp_directory) return sqlite3_temp_directory;
  for (const char* name : {"SQLITE_TMPDIR", "TMPDIR"})
    if (const char* folder = std::getenv(name); folder && ::access(folder, W_OK | X_OK) == 0) return folder;
  for (const char* folder : {"/var/tmp", "/usr/tmp", "/tmp"})
    if (::access(folder, W_OK | X_OK) == 0) return folder;
  return ".";
}

/// The engine says "full" of the store's disk and of the temporary folder alike.
std::string full(const fs::path& file) {
  // Made absolute first, since a bare file name such as "a.db" has no parent folder.
  const fs::path folder = fs::absolute(file).parent_path(), temporary = temporary_folder();
  struct stat of_store {};
  struct stat of_temporary {};
  // On one disk there is nothing to tell apart, and where either folder cannot be examined the
  // plain reason has to do.
  if (::stat(folder.c_str(), &of_store) != 0 || ::stat(temporary.c_str(), &of_temporary) != 0 ||
      of_store.st_dev == of_temporary.st_dev)
    return reasons::disk_full;
  std::error_code unknown;
  constexpr std::uintmax_t little = 1 << 20;
  // Under 1,048,576 bytes free counts as full. Where the space cannot be read, available is the
  // largest value of its type, so that disk counts as not full.
  const bool store_full = fs::space(folder, unknown).available < little,
             temporary_full = fs::space(temporary, unknown).available < little;
  if (temporary_full && !store_full)
    return fmt::format("暫存資料夾 {} 的空間不足（資料庫所在的磁碟還有空間）", temporary.string());
  if (store_full) return reasons::disk_full;
  return fmt::format("資料庫所在的磁碟或暫存資料夾 {} 的空間不足", temporary.string());
}

}  // namespace

std::string sqlite_reason(sqlite3* database, const fs::path& file) {
  const int code = sqlite3_extended_errcode(database);
  const std::string system = in_chinese(sqlite3_system_errno(database));
  // The low byte is the general code: SQLITE_IOERR_READ is 266, and 266 & 0xff is 10,
  // SQLITE_IOERR. The whole code is still needed below to tell reading from writing.
  switch (code & 0xff) {
    case SQLITE_FULL: return full(file);
    case SQLITE_BUSY: return reasons::busy;
    case SQLITE_READONLY: return reasons::read_only;
    case SQLITE_IOERR:
      // A full disk can also surface as an I/O error with the system's reason, and then the same
      // question arises of which disk it was.
      if (system == reasons::disk_full) return full(file);
      if (code == SQLITE_IOERR_READ || code == SQLITE_IOERR_SHORT_READ)
        return "讀取磁碟時發生錯誤" + (system.empty() ? "" : "：" + system);
      // A file that may grow no further fails so too, without a reason from the system.
      return system.empty() ? "寫入磁碟時發生錯誤，或磁碟空間不足" : "寫入磁碟時發生錯誤：" + system;
    case SQLITE_CANTOPEN: return system.empty() ? "找不到檔案，或沒有權限" : system;
    case SQLITE_PERM: return "沒有權限";
    case SQLITE_NOMEM: return "記憶體不足";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return "檔案已損壞，或不是資料庫";
    default: return sqlite3_errmsg(database);
  }
}

void check_writable_store(const fs::path& file) {
  // The folder must be writable too, as SQLite creates its journal beside the store. A store that
  // does not exist yet needs no more than that.
  const fs::path folder = fs::absolute(file).parent_path();
  check_writable(folder, "資料夾", file);
  if (std::error_code unknown; fs::exists(file, unknown)) check_writable(file, "檔案", file);
}

}  // namespace ostrel
