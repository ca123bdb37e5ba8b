#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/store.h"

namespace ostrel {

/// A ZIP archive that gains members or has them replaced. It is built in memory, and nothing reaches the
/// disk until `write`, which stages the whole archive under a fresh name beside it and renames it into
/// place: a failure leaves the archive as it was, or none at all.
class ZipArchive {
 public:
  /// Of deflate. The library's own is the slowest, 9.
  static constexpr int level = 6;

  /// Opens the archive, or starts a new one where there is none. A file that is no archive is refused.
  explicit ZipArchive(const std::filesystem::path& file);
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;
  ~ZipArchive();

  /// Deflated, under its UTF-8 name, replacing a member of that name. The file is read when the archive is
  /// written, as it then lies.
  void add_file(std::string_view name, const std::filesystem::path& file);

  /// `progress` is told the share done, from 0 to 1. While it writes, the archive is held alone in the store,
  /// and the staged copies that a stopped program left beside it are removed. The store is not written to,
  /// so that an archive is made while other PCs write. An archive without members is not written.
  void write(Store& store, const std::function<void(double)>& progress = {});

 private:
  struct Closer {
    void operator()(void* archive) const;
  };
  struct SourceCloser {
    void operator()(void* source) const;
  };

  std::filesystem::path file_;
  std::string earlier_;  ///< the archive's bytes as they were, which the buffer below reads
  std::unique_ptr<void, SourceCloser> buffer_;
  std::unique_ptr<void, Closer> archive_;
};

}  // namespace ostrel
