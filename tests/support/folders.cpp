/*
 * Makes scratch folders, finds the build's own folders from the running program's path, and reads
 * and writes whole files.
 */
#include "tests/support/folders.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ostrel::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  // mkdtemp overwrites the six X's in place, so it needs the string's own writable buffer.
  std::string name = (fs::temp_directory_path() / "ostrel-test-XXXXXX").string();
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

TempFolder::~TempFolder() {
  // With an error_code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path build_folder() {
  // Two parents up: /b/bin/tests gives /b.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

fs::path fixture(const fs::path& name) {
  return build_folder() / "share" / "tests" / name;
}

std::string bytes_of(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(bytes).str();
}

void write_bytes(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace ostrel::testing
