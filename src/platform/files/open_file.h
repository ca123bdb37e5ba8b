#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/failure.h"
#include "platform/text/system_error.h"

namespace ostrel {

Failure cannot_read(const std::filesystem::path& file, std::error_code reason);
Failure cannot_write(const std::filesystem::path& file, std::error_code reason);
Failure cannot_make_folder(const std::filesystem::path& folder, std::error_code reason);

/// An unbuffered file, read and written by position.
class OpenFile {
 public:
  enum class Mode { read, update, create };

  /// Failures name `known_as`, if it is given.
  OpenFile(const std::filesystem::path& file, Mode mode, const std::filesystem::path& known_as = {});

  std::int64_t size();
  /// Fewer bytes where the file ends.
  std::string read(std::int64_t offset, std::int64_t count);
  std::string read_all() { return read(0, size()); }
  /// Into the caller's buffer, for reads a chunk at a time; returns how many bytes were read.
  std::size_t read(std::int64_t offset, std::span<char> into);
  void write(std::int64_t offset, std::string_view bytes);
  /// Returns when what was written is on the disk.
  void flush();
  /// Until the file is closed, readers wait for a writer and a writer for everyone. A long wait is a Failure,
  /// and so is one that `while_waiting` gives up.
  void lock();
  /// How long `lock` waits; tests shorten it.
  static inline std::chrono::milliseconds longest_wait = std::chrono::seconds(10);
  /// Called some twenty times a second while `lock` waits for another program, with the file and the time
  /// waited, so that the program goes on answering; false gives up. The office gives it to its clerk.
  static inline std::function<bool(const std::filesystem::path& file, std::chrono::milliseconds waited)>
      while_waiting;

 private:
  std::filesystem::path name_;
  Mode mode_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

}  // namespace ostrel
