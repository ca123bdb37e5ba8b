#pragma once

#include <filesystem>
#include <string>

namespace ostrel::testing {

/// An empty folder that is removed with all it holds.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

/// The folder of this build, which holds `bin` and `share`.
std::filesystem::path build_folder();

/// A file kept with the tests, by its path under `tests`.
std::filesystem::path fixture(const std::filesystem::path& name);

std::string bytes_of(const std::filesystem::path& file);
void write_bytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace ostrel::testing
