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

}  // namespace ostrel::os

#else

#include <fcntl.h>
#include <sys/file.h>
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

}  // namespace ostrel::os

#endif
