#pragma once

#include "platform/store/store.h"

namespace ostrel {

/// An empty file on whose byte positions the system keeps locks, and frees them when the process ends.
/// Two LockFiles refuse each other, in one process too.
class LockFile {
 public:
  explicit LockFile(const std::string& path);
  LockFile(const LockFile&) = delete;
  ~LockFile();

  /// Never waits. When refused, the lock stays as it was.
  bool lock(std::int32_t position, std::optional<Access> access);

 private:
  std::string path_;
  int descriptor_;
};

}  // namespace ostrel
