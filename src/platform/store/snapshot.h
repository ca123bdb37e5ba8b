#pragma once

#include <filesystem>
#include <optional>

#include "platform/store/store.h"

namespace ostrel {

/// The store as it stood at one moment, read-only, for a run that reads many tables and must not see them
/// half written: one read transaction of a second connection (repeatable read on PostgreSQL, the
/// write-ahead log on SQLite), or else a private copy made with the backup API. Other PCs go on writing
/// meanwhile. Its statements are told to the live store's `on_statement`.
class Snapshot {
 public:
  explicit Snapshot(Store& live);
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;
  ~Snapshot();

  Store& store() { return *store_; }

 private:
  std::filesystem::path file_;  ///< the copy, if one was made
  std::unique_ptr<Store> store_;
  std::optional<Transaction> reading_;
};

/// A new empty file that only this user may read, in the system's folder for temporary files.
std::filesystem::path private_temporary_file(std::string_view suffix);

}  // namespace ostrel
