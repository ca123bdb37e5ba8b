#include "platform/store/lock_file.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "platform/text/failure.h"
#include "platform/text/system_error.h"

namespace ostrel {
namespace {

/// The lock file's own advice where it has one, the system's wording elsewhere.
std::string in_chinese(int error) {
  switch (error) {
    case EROFS: return "資料夾是唯讀的，請把學校的資料夾放在可以寫入的磁碟上";
    case EACCES:
    case EPERM: return "沒有在資料夾中建立或寫入檔案的權限";
    case ENOENT: return "找不到資料夾";
    default: return ostrel::in_chinese(std::error_code(error, std::generic_category()));
  }
}

}  // namespace

LockFile::LockFile(const std::string& path)
    : path_(path), descriptor_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
  // Every PC that opens the store keeps its locks in this file beside it.
  if (descriptor_ < 0) throw Failure(fmt::format("無法開啟資料庫的鎖定檔 {}：{}", path_, in_chinese(errno)));
}

LockFile::~LockFile() {
  ::close(descriptor_);
}

bool LockFile::lock(std::int32_t position, std::optional<Access> access) {
  struct flock range {};
  range.l_type = !access ? F_UNLCK : access == Access::shared ? F_RDLCK : F_WRLCK;
  range.l_whence = SEEK_SET;
  range.l_start = position;
  range.l_len = 1;
  if (::fcntl(descriptor_, F_OFD_SETLK, &range) == 0) return true;
  if (errno == EAGAIN || errno == EACCES) return false;
  throw Failure(fmt::format("無法鎖定資料庫的鎖定檔 {}：{}", path_, in_chinese(errno)));
}

}  // namespace ostrel
