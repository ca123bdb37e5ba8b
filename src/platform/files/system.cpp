#include "platform/files/system.h"

#ifdef _WIN32

#include <io.h>
#include <windows.h>

namespace ostrel::os {

std::FILE* open(const std::filesystem::path& file, const char* mode) {
  return _wfopen(file.c_str(), std::filesystem::path(mode).c_str());
}

bool sync(std::FILE* file) {
  return _commit(_fileno(file)) == 0;
}

bool try_lock(std::FILE* file, bool shared) {
  // Locked bytes cannot be read here, so lock one that no file reaches.
  OVERLAPPED place{};
  place.OffsetHigh = MAXLONG;
  const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (shared ? 0 : LOCKFILE_EXCLUSIVE_LOCK);
  return LockFileEx(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))), flags, 0, 1, 0, &place);
}

std::filesystem::path executable() {
  std::wstring name(32768, L'\0');
  name.resize(GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size())));
  return name;
}

bool share_as(const std::filesystem::path&, const std::filesystem::path&) {
  return false;  // a file takes its folder's rights
}

}  // namespace ostrel::os

#else

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrel::os {

std::FILE* open(const std::filesystem::path& file, const char* mode) {
  return std::fopen(file.c_str(), mode);
}

bool sync(std::FILE* file) {
  return fsync(fileno(file)) == 0;
}

bool try_lock(std::FILE* file, bool shared) {
  // Other programs lock a file in either of the system's two ways, which do not see each other.
  const int descriptor = fileno(file);
  if (flock(descriptor, (shared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) return false;
  struct flock whole {};
  whole.l_type = shared ? F_RDLCK : F_WRLCK;
  whole.l_whence = SEEK_SET;
  if (fcntl(descriptor, F_OFD_SETLK, &whole) == 0) return true;
  flock(descriptor, LOCK_UN);
  return false;
}

std::filesystem::path executable() {
  return std::filesystem::read_symlink("/proc/self/exe");
}

bool share_as(const std::filesystem::path& file, const std::filesystem::path& model) {
  struct stat of {};
  if (::stat(model.c_str(), &of) != 0) return false;
  // A folder lends its group's rights alone: what it lets others list is no leave to read a copy of secrets.
  mode_t rights = of.st_mode & (S_ISDIR(of.st_mode) ? 0660 : 0666);
  struct stat own {};
  if (::chown(file.c_str(), static_cast<uid_t>(-1), of.st_gid) != 0 &&
      (::stat(file.c_str(), &own) != 0 || own.st_gid != of.st_gid))
    rights &= ~static_cast<mode_t>(0060);
  return ::chmod(file.c_str(), rights) == 0;
}

}  // namespace ostrel::os

#endif
