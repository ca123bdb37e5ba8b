#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace ostrel {

/// A ZIP archive that gains members or has them replaced. Nothing reaches the disk until `write`, which
/// writes the whole archive under a fresh name beside it and renames it into place: a failure leaves the
/// archive as it was, or none at all.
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

  /// `progress` is told the share done, from 0 to 1.
  void write(const std::function<void(double)>& progress = {});

 private:
  struct Closer {
    void operator()(void* archive) const;
  };

  std::filesystem::path file_;
  std::unique_ptr<void, Closer> archive_;
};

}  // namespace ostrel
