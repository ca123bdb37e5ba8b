/*
 * Reads and writes files at absolute offsets through unbuffered C streams, and turns a failed
 * system call into a Failure that names the file and gives the reason in Chinese. The constructor
 * opens the stream; reads and writes seek first, so none depends on where an earlier call left the
 * position. lock polls os::try_lock until it succeeds, time runs out or the callback gives up.
 */
#include "platform/files/open_file.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "platform/files/paths.h"
#include "platform/files/system.h"

namespace ostrel {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::error_code last_error() {
  return {errno, std::generic_category()};
}

}  // namespace

Failure cannot_read(const fs::path& file, std::error_code reason) {
  return Failure(fmt::format("無法讀取檔案 {}：{}", path_text(file), in_chinese(reason)));
}

Failure cannot_write(const fs::path& file, std::error_code reason) {
  return Failure(fmt::format("無法寫入檔案 {}：{}", path_text(file), in_chinese(reason)));
}

Failure cannot_make_folder(const fs::path& folder, std::error_code reason) {
  return Failure(fmt::format("無法建立資料夾 {}：{}", path_text(folder), in_chinese(reason)));
}

OpenFile::OpenFile(const fs::path& file, Mode mode, const fs::path& known_as)
    : name_(known_as.empty() ? file : known_as), mode_(mode), file_(nullptr, std::fclose) {
  const auto failure = mode == Mode::read ? cannot_read : cannot_write;
  // On POSIX systems fopen can open a folder for reading and fail only at the first read, so a
  // folder is refused here with a plain reason.
  if (std::error_code unknown; fs::is_directory(file, unknown)) {
    throw failure(name_, make_error_code(std::errc::is_a_directory));
  }
  // The x makes creation fail when the name is taken; "r+b" wants an existing file and keeps its
  // content.
  file_.reset(os::open(file, mode == Mode::read ? "rb" : mode == Mode::update ? "r+b" : "wbx"));
  if (!file_) throw failure(name_, last_error());
  std::setvbuf(file_.get(), nullptr, _IONBF, 0);
}

std::int64_t OpenFile::size() {
  if (std::fseek(file_.get(), 0, SEEK_END) != 0) throw cannot_read(name_, last_error());
  return std::ftell(file_.get());
}

std::string OpenFile::read(std::int64_t offset, std::int64_t count) {
  std::string bytes(count, '\0');
  // 100 bytes asked for at offset 950 of a 1000-byte file come back as 50.
  bytes.resize(read(offset, bytes));
  return bytes;
}

std::size_t OpenFile::read(std::int64_t offset, std::span<char> into) {
  if (std::fseek(file_.get(), static_cast<long>(offset), SEEK_SET) != 0)
    throw cannot_read(name_, last_error());
  const std::size_t count = std::fread(into.data(), 1, into.size(), file_.get());
  // A short count may be just the end of the file, which is no failure; ferror tells the two
  // apart.
  if (std::ferror(file_.get())) throw cannot_read(name_, last_error());
  return count;
}

void OpenFile::write(std::int64_t offset, std::string_view bytes) {
  if (bytes.empty()) return;
  if (std::fseek(file_.get(), static_cast<long>(offset), SEEK_SET) != 0 ||
      std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
    throw cannot_write(name_, last_error());
  }
}

void OpenFile::flush() {
  if (!os::sync(file_.get())) throw cannot_write(name_, last_error());
}

void OpenFile::lock() {
  constexpr auto answer_every = 50ms;
  const auto started = std::chrono::steady_clock::now();
  auto answered = started;
  while (!os::try_lock(file_.get(), mode_ == Mode::read)) {
    const auto now = std::chrono::steady_clock::now();
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(now - started);
    bool gives_up = waited > longest_wait;
    // answered begins as started, so the callback is first asked after 50 ms, and not again once
    // longest_wait has passed.
    if (!gives_up && while_waiting && now - answered >= answer_every) {
      answered = now;
      gives_up = !while_waiting(name_, waited);
    }
    if (gives_up) throw cannot_write(name_, make_error_code(std::errc::device_or_resource_busy));
    std::this_thread::sleep_for(2ms);
  }
}

}  // namespace ostrel
