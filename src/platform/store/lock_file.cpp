#include "platform/store/lock_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "platform/text/failure.h"

namespace ostrel {

LockFile::LockFile(const std::string& path)
    : path_(path), descriptor_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
  if (descriptor_ < 0) throw Failure(fmt::format("無法開啟 {} ({})", path_, std::strerror(errno)));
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
  throw Failure(fmt::format("無法鎖定 {} ({})", path_, std::strerror(errno)));
}

}  // namespace ostrel
