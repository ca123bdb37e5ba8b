#include "platform/store/backup.h"

#include <deque>

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/store/copy.h"
#include "platform/store/snapshot.h"
#include "platform/text/failure.h"

namespace ostrel {

namespace {

/// The same tables without their indexes, which a copy makes after its rows: a B-tree built from sorted keys
/// at once costs far less than one kept up to date row by row.
struct WithoutIndexes {
  explicit WithoutIndexes(const Catalog& catalog) : catalog{catalog.version, {}} {
    for (const Schema* schema : catalog.tables) {
      Schema& bare = schemas.emplace_back(*schema);
      bare.indexes.clear();
    }
    for (const Schema& schema : schemas) this->catalog.tables.push_back(&schema);
  }

  std::deque<Schema> schemas;
  Catalog catalog;
};

}  // namespace

void back_up_store(Store& live, const std::filesystem::path& file, const GoingOn& going_on) {
  if (!live.back_up(file.string(), going_on)) {
    {
      Snapshot snapshot(live);
      const WithoutIndexes bare(live.catalog());
      Store target(file.string(), bare.catalog);
      copy_store(snapshot.store(), target, going_on);
    }
    // Opening it with the whole catalog adds the indexes.
    (void)Store(file.string(), live.catalog());
    // A new store keeps a write-ahead log; the backup is one file, readable where it lies.
    sqlite3* opened = nullptr;
    sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    sqlite3_exec(database.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
  }
  check_integrity(file);
}

namespace {

/// Empty when the file passes.
std::string integrity_fault(const std::filesystem::path& file) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
  std::string verdict;
  if (result == SQLITE_OK) {
    const auto note = [](void* said, int, char** values, char**) {
      if (values[0]) *static_cast<std::string*>(said) += values[0];
      return 0;
    };
    // Every page and record, without matching each index to its table: a quarter of the full check's time.
    if (sqlite3_exec(database.get(), "PRAGMA quick_check(1)", note, &verdict, nullptr) != SQLITE_OK)
      verdict = sqlite3_errmsg(database.get());
  } else {
    verdict = sqlite3_errstr(result);
  }
  return verdict == "ok" ? "" : verdict;
}

}  // namespace

void check_integrity(const std::filesystem::path& file) {
  if (const std::string fault = integrity_fault(file); !fault.empty())
    throw Failure(fmt::format("備份的資料庫 {} 未通過完整性檢查：{}", file.string(), fault));
}

void check_store_file(const std::string& location) {
  if (location.find("://") != std::string::npos || location == ":memory:") return;
  std::error_code unknown;
  if (!std::filesystem::is_regular_file(location, unknown) ||
      std::filesystem::file_size(location, unknown) == 0)
    return;
  if (const std::string fault = integrity_fault(location); !fault.empty())
    throw Failure(fmt::format("資料庫 {} 已損壞，未通過完整性檢查：{}\n請從備份還原這個檔案後再開啟。",
                              location, fault));
}

}  // namespace ostrel
