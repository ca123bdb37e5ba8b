#include "platform/store/backup.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/store/copy.h"
#include "platform/store/snapshot.h"
#include "platform/text/failure.h"

namespace ostrel {

void back_up_store(Store& live, const std::filesystem::path& file) {
  if (!live.back_up(file.string())) {
    Snapshot snapshot(live);
    Store target(file.string(), live.catalog());
    copy_store(snapshot.store(), target);
  }
  check_integrity(file);
}

void check_integrity(const std::filesystem::path& file) {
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
  if (verdict != "ok")
    throw Failure(fmt::format("備份的資料庫 {} 未通過完整性檢查：{}", file.string(), verdict));
}

}  // namespace ostrel
