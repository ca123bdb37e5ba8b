#include "platform/store/backup.h"

#include <deque>

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/store/copy.h"
#include "platform/store/migration.h"
#include "platform/store/snapshot.h"
#include "platform/store/sqlite_reasons.h"
#include "platform/text/failure.h"

namespace ostrel {

namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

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

/// Some sixty thousand steps of the engine: about a millisecond of its work.
constexpr int steps_between = 1 << 16;

/// Stops the engine's work on the connection once the flag is set.
void heed(sqlite3* database, const std::atomic<bool>& stopped) {
  sqlite3_progress_handler(
      database, steps_between,
      [](void* flag) { return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0; },
      const_cast<std::atomic<bool>*>(&stopped));
}

void build_indexes(const std::filesystem::path& file, std::span<const std::string> statements,
                   std::atomic<std::size_t>& done, const std::atomic<bool>& stopped) {
  sqlite3* opened = nullptr;
  sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  const Database database(opened, sqlite3_close);
  heed(database.get(), stopped);
  const auto run = [&](const std::string& script) {
    if (sqlite3_exec(database.get(), script.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return;
    if (stopped) throw Cancelled();
    throw Failure(fmt::format("無法建立 {} 的索引：{}", file.string(), sqlite_reason(database.get(), file)));
  };
  run("PRAGMA cache_size = -65536; PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF; BEGIN");
  for (; done < statements.size(); ++done) run(statements[done]);
  run("COMMIT");
}

/// Builds the catalog's indexes into the copy, which has its rows and lacks them, on a thread of its own:
/// the sort of a large index's keys is one long step of the engine, through which a screen goes on
/// answering.
void add_indexes(const std::filesystem::path& file, const Catalog& catalog, const GoingOn& going_on) {
  std::vector<std::string> statements;
  for (const Schema* schema : catalog.tables)
    for (auto& [name, statement] : index_statements(*schema)) statements.push_back(std::move(statement));
  std::atomic<std::size_t> done = 0;
  std::atomic<bool> stopped = false;
  std::future<void> building =
      std::async(std::launch::async, [&] { build_indexes(file, statements, done, stopped); });
  using namespace std::chrono_literals;
  while (going_on && building.wait_for(20ms) != std::future_status::ready) {
    if (!stopped && !going_on(static_cast<double>(done) / static_cast<double>(statements.size())))
      stopped = true;
  }
  building.get();
}

/// Empty when the file passes, the engine's verdict when it finds damage; `stopped` ends the check early,
/// with a verdict that means nothing. A file that cannot be read, for want of rights for instance, is no
/// damaged one: that is a Failure of its own.
std::string integrity_fault(const std::filesystem::path& file, const std::atomic<bool>* stopped = nullptr) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
  const Database database(opened, sqlite3_close);
  const auto unreadable = [&] {
    return Failure(fmt::format("無法讀取資料庫 {}：{}", file.string(), sqlite_reason(database.get(), file)));
  };
  if (result != SQLITE_OK) {
    if (!opened) throw std::bad_alloc();
    throw unreadable();
  }
  std::string verdict;
  const auto note = [](void* said, int, char** values, char**) {
    if (values[0]) *static_cast<std::string*>(said) += values[0];
    return 0;
  };
  if (stopped) heed(database.get(), *stopped);
  // Every page and record, without matching each index to its table: a quarter of the full check's time.
  if (sqlite3_exec(database.get(), "PRAGMA quick_check(1)", note, &verdict, nullptr) != SQLITE_OK) {
    if (stopped && *stopped) return "";
    const int code = sqlite3_errcode(database.get());
    if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB) throw unreadable();
    verdict = sqlite_reason(database.get(), file);
  }
  return verdict == "ok" ? "" : verdict;
}

Failure failed_check(const std::filesystem::path& file, const std::string& fault) {
  return Failure(fmt::format("備份的資料庫 {} 未通過完整性檢查：{}", file.string(), fault));
}

}  // namespace

void copy_into_file(Store& live, const std::filesystem::path& file, const GoingOn& going_on) {
  if (live.back_up(file.string(), going_on)) return;
  // The rows take most of the time, the indexes a sixth of it.
  constexpr double rows_share = 0.85;
  {
    Snapshot snapshot(live);
    const WithoutIndexes bare(live.catalog());
    Store target(file.string(), bare.catalog, Store::Mode::scratch);
    copy_store(snapshot.store(), target,
               going_on ? GoingOn([&](double done) { return going_on(rows_share * done); }) : GoingOn());
  }
  add_indexes(file, live.catalog(),
              going_on ? GoingOn([&](double done) { return going_on(rows_share + (1 - rows_share) * done); })
                       : GoingOn());
}

void back_up_store(Store& live, const std::filesystem::path& file, const GoingOn& going_on) {
  copy_into_file(live, file, going_on);
  check_integrity(file);
}

void check_integrity(const std::filesystem::path& file) {
  if (const std::string fault = integrity_fault(file); !fault.empty()) throw failed_check(file, fault);
}

IntegrityCheck::IntegrityCheck(std::filesystem::path file)
    : file_(std::move(file)),
      fault_(std::async(std::launch::async, [this] { return integrity_fault(file_, &stopped_); })) {}

IntegrityCheck::~IntegrityCheck() {
  stopped_ = true;
  if (fault_.valid()) fault_.wait();
}

void IntegrityCheck::verdict(const std::function<bool()>& goes_on) {
  using namespace std::chrono_literals;
  while (fault_.wait_for(goes_on ? 20ms : 1h) != std::future_status::ready)
    if (goes_on && !goes_on()) throw Cancelled();
  if (const std::string fault = fault_.get(); !fault.empty()) throw failed_check(file_, fault);
}

void check_store_file(const std::string& location, Store::Mode mode) {
  if (location.find("://") != std::string::npos || location == ":memory:") return;
  if (mode == Store::Mode::read_write) check_writable_store(location);
  std::error_code unknown;
  if (!std::filesystem::is_regular_file(location, unknown) ||
      std::filesystem::file_size(location, unknown) == 0)
    return;
  if (const std::string fault = integrity_fault(location); !fault.empty())
    throw Failure(fmt::format("資料庫 {} 已損壞，未通過完整性檢查：{}\n請從備份還原這個檔案後再開啟。",
                              location, fault));
}

}  // namespace ostrel
