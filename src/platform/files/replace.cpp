#include "platform/files/replace.h"

#include <random>

#include <fmt/format.h>

#include "platform/files/open_file.h"

namespace ostrel {

namespace fs = std::filesystem;

std::string read_file(const fs::path& file) {
  return OpenFile(file, OpenFile::Mode::read).read_all();
}

void replace_file(const fs::path& file, std::string_view bytes) {
  StagedFile staged(file);
  staged.write(bytes);
  staged.commit();
}

StagedFile::StagedFile(fs::path target) : target_(std::move(target)), path_(target_) {
  std::random_device random;
  path_ += fmt::format(".{:08x}{:08x}.tmp", random(), random());
  std::error_code error;
  if (target_.has_parent_path()) fs::create_directories(target_.parent_path(), error);
  if (error) throw cannot_write(target_, error);
  const OpenFile created(path_, OpenFile::Mode::create, target_);
}

StagedFile::~StagedFile() {
  std::error_code gone_or_committed;
  fs::remove(path_, gone_or_committed);
}

void StagedFile::write(std::string_view bytes) {
  OpenFile(path_, OpenFile::Mode::update, target_).write(0, bytes);
}

void StagedFile::commit() {
  OpenFile(path_, OpenFile::Mode::update, target_).flush();
  std::error_code error;
  // A file that the office shares stays shared.
  if (const fs::file_status old = fs::status(target_, error); fs::is_regular_file(old)) {
    fs::permissions(path_, old.permissions(), error);
  }
  fs::rename(path_, target_, error);
  if (error) throw cannot_write(target_, error);
}

}  // namespace ostrel
