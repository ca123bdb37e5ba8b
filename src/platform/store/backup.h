#pragma once

#include <atomic>
#include <filesystem>
#include <future>

#include "platform/store/store.h"

namespace ostrel {

/// Copies the whole store, as it stood at one moment, into a new SQLite file: on SQLite with the backup API,
/// on PostgreSQL from one repeatable-read snapshot. The file can serve as the data folder's `ostrel.db` of
/// another installation. Its integrity is not checked here; see IntegrityCheck.
void copy_into_file(Store& live, const std::filesystem::path& file, const GoingOn& going_on = {});

/// The same, and checks the file's integrity.
void back_up_store(Store& live, const std::filesystem::path& file, const GoingOn& going_on = {});

/// Fails, saying why, unless the SQLite file passes the engine's integrity check.
void check_integrity(const std::filesystem::path& file);

/// That check on a thread of its own, beside other work on the file that only reads it. Destroyed before
/// its verdict, it stops the check.
class IntegrityCheck {
 public:
  explicit IntegrityCheck(std::filesystem::path file);
  IntegrityCheck(const IntegrityCheck&) = delete;
  IntegrityCheck& operator=(const IntegrityCheck&) = delete;
  ~IntegrityCheck();

  /// Waits for the check, asking `goes_on` now and then: false stops it with Cancelled. Fails, saying
  /// why, unless the file passes.
  void verdict(const std::function<bool()>& goes_on = {});

 private:
  std::filesystem::path file_;
  std::atomic<bool> stopped_ = false;
  std::future<std::string> fault_;
};

/// The same for a store about to be opened, a location that is no SQLite file or an empty one aside. A
/// damaged file, restored from a broken archive for instance, would fail only at the pages that a job
/// happens to read. Opened to be written, the file and its folder must be writable by this user.
void check_store_file(const std::string& location, Store::Mode mode = Store::Mode::read_write);

}  // namespace ostrel
