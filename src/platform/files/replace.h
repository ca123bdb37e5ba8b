#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ostrel {

std::string read_file(const std::filesystem::path& file);

/// The file has its old content or all of the new, whatever happens. Missing folders are made.
void replace_file(const std::filesystem::path& file, std::string_view bytes);

/// For writers that want a path: they write to `path()`, a fresh name beside the target, and
/// `commit` puts it in the target's place. Without a commit it is removed and the target untouched.
class StagedFile {
 public:
  explicit StagedFile(std::filesystem::path target);
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  ~StagedFile();

  const std::filesystem::path& path() const { return path_; }
  void write(std::string_view bytes);
  void commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path path_;
};

}  // namespace ostrel
