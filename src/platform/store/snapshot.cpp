/*
 * Gives a long run a fixed view of the store, either through a read transaction on a second
 * connection or through a backup in a temporary file. The constructor takes one of the two ways,
 * and an empty `file_` tells the destructor that there is no copy to delete.
 */
#include "platform/store/snapshot.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/text/failure.h"

namespace ostrel {

namespace fs = std::filesystem;

fs::path private_temporary_file(std::string_view suffix) {
  std::error_code error;
  std::string pattern = (fs::temp_directory_path(error) / "ostrel-XXXXXX").string();
  pattern += suffix;
  const int descriptor = ::mkstemps(pattern.data(), static_cast<int>(suffix.size()));
  if (descriptor < 0) throw Failure(fmt::format("無法建立暫存檔 {}", pattern));
  ::close(descriptor);
  return pattern;
}

Snapshot::Snapshot(Store& live) {
  if (live.reads_beside_writers()) {
    store_ = live.connect_again(Store::Mode::read_only);
    store_->on_statement = live.on_statement;
    reading_.emplace(*store_);
    // A read transaction fixes what it sees at its first statement, not at its beginning.
    if (!live.catalog().tables.empty()) store_->exists({.schema = live.catalog().tables.front()});
    return;
  }
  file_ = private_temporary_file(".db");
  // A constructor that throws gets no destructor call, so the copy is removed here.
  try {
    if (!live.back_up(file_.string())) throw Failure(fmt::format("無法複製資料庫 {}", file_.string()));
    store_ = std::make_unique<Store>(file_.string(), live.catalog(), Store::Mode::read_only);
    store_->on_statement = live.on_statement;
  } catch (...) {
    std::error_code ignored;
    fs::remove(file_, ignored);
    throw;
  }
}

Snapshot::~Snapshot() {
  // The transaction ends before its connection closes, and the connection closes before its file
  // goes.
  reading_.reset();
  store_.reset();
  std::error_code gone;
  if (!file_.empty()) fs::remove(file_, gone);
}

}  // namespace ostrel
