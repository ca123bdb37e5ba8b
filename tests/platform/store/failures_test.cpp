#include <csignal>
#include <cstdlib>

#include <sqlite3.h>

#include "platform/store/backup.h"
#include "platform/store/engine.h"
#include "platform/store/lock_file.h"
#include "platform/store/sqlite_reasons.h"
#include "tests/platform/store/store_fixture.h"
#include "tests/support/as_user.h"

namespace ostrel::testing {
namespace {

using namespace ::testing;

/// Makes the engine fail on a row whose code is "bad", as it does on a full disk: SQLite ends the whole
/// transaction, PostgreSQL spoils it.
void fail_on_bad_rows(const TestDatabase& database, bool on_postgres) {
  database.execute(
      on_postgres
          ? R"(CREATE FUNCTION no_room() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN RAISE disk_full; END';
                                    CREATE TRIGGER t BEFORE INSERT ON "table" FOR EACH ROW WHEN (new.code = 'bad')
                                    EXECUTE FUNCTION no_room())"
          : R"(CREATE TRIGGER t BEFORE INSERT ON "table" WHEN new.code = 'bad'
                                    BEGIN SELECT RAISE(ROLLBACK, 'no room'); END)");
}

ON_BOTH_ENGINES(Failures);

TEST_P(Failures, AFullDiskLosesNothing) {
  store->insert(pupil("before"));
  std::vector<Pupil> rows(8000, pupil("new"));
  rows[7000].code = "bad";
  {
    std::optional<SmallDisk> disk;
    if (on_postgres()) {
      fail_on_bad_rows(*database, true);
    } else {
      disk.emplace(64 * 1024);
    }
    EXPECT_THAT([&] { store->insert_all(rows); }, FailsSaying("磁碟空間不足"));
  }
  store->insert(pupil("after"));
  EXPECT_THAT(codes(open()->from<Pupil>()), ElementsAre("before", "after"));
}

TEST_P(Failures, AnIgnoredFailureCannotBeCommittedAndFreesItsHolds) {
  fail_on_bad_rows(*database, on_postgres());
  {
    Transaction transaction(*store);
    const Hold hold = store->hold("table", Access::exclusive);
    store->insert(pupil("first"));
    EXPECT_THAT([&] { store->insert(pupil("bad")); }, FailsSaying("資料表 table"));
    EXPECT_THROW(store->insert(pupil("third")), Failure);
    EXPECT_THROW(transaction.commit(), Failure);
  }
  EXPECT_FALSE(everyone().exists());
  EXPECT_NO_THROW(std::ignore = open()->hold("table", Access::exclusive));
}

TEST(LostServer, IsOneFailureAndWorkGoesOnWhenItIsBack) {
  if (!TestDatabase::available(TestDatabase::Engine::postgres)) GTEST_SKIP();
  const TestDatabase database(TestDatabase::Engine::postgres);
  Store store(database.location(), pupils());
  const Hold screen = store.hold("table", Access::shared);
  std::vector<Pupil> rows(2, pupil("kept"));
  store.insert_all(rows);

  const auto interrupted = [&] {
    Transaction transaction(store);
    store.insert(pupil("undone"));
    store.before_write = [&](const std::string&) { database.stop(); };
    store.insert_all(rows);
  };
  EXPECT_THAT(interrupted, FailsSaying("連線已中斷"));
  EXPECT_THAT([&] { store.from<Pupil>().count(); }, FailsSaying("無法連上資料庫伺服器"));

  database.start();
  EXPECT_THAT(codes(store.from<Pupil>()), ElementsAre("kept", "kept"));
  Store other(database.location(), pupils());
  EXPECT_THROW(std::ignore = other.hold("table", Access::exclusive), Failure) << "the screen's hold is back";
}

TEST(Locations, APasswordNeverReachesAMessage) {
  for (const char* url : {"postgresql://u:hush@127.0.0.1:1/db", "postgresql://u:hush%zz@127.0.0.1:1/db",
                          "postgresql://u:a@hush@127.0.0.1:1/db", "postgresql://u:hush/a@127.0.0.1:1/db",
                          "postgre://u:hush@127.0.0.1:1/db", "postgresql://127.0.0.1:1/db?password=hush"}) {
    EXPECT_THAT([&] { Store(url, pupils()); }, ThrowsMessage<Failure>(Not(HasSubstr("hush")))) << url;
  }
}

TEST(Locations, WhatIsWrongWithAPlaceIsSaidInChinese) {
  const TempFolder folder;
  std::filesystem::create_directory(folder / "ostrel.db");
  EXPECT_THAT([&] { Store(folder / "ostrel.db", pupils()); }, FailsSaying("ostrel.db：這是一個資料夾"));
  // Even the system's own user may not write in this folder.
  EXPECT_THAT([] { LockFile("/sys/ostrel.db-holds"); },
              FailsSaying("無法開啟資料庫的鎖定檔 /sys/ostrel.db-holds：沒有在資料夾中建立或寫入檔案的權限"));
  EXPECT_THAT([] { Store("postgresql://u@127.0.0.1:1/db", pupils()); }, FailsSaying("伺服器拒絕連線"));
}

TEST(Locations, AStoreThatMayNotBeWrittenIsSaidSoWithWhoMayAndIsNotCalledDamaged) {
  namespace fs = std::filesystem;
  using enum fs::perms;
  const TempFolder folder;
  fs::permissions(folder.path(), owner_all | group_exec | others_exec);
  const fs::path data = folder / "data", file = data / "ostrel.db";
  fs::create_directory(data);
  Store(file.string(), pupils()).insert(pupil("kept"));
  const std::string before = bytes_of(file);
  const struct {
    fs::perms folder, file;
    std::string said;
  } cases[]{
      {owner_all | group_read | group_exec | others_read | others_exec,
       all & ~(owner_exec | group_exec | others_exec),
       fmt::format("使用者 {} 不能寫入資料夾 {}，只有使用者 root 可以寫入", first_user, data.string())},
      {all, owner_read | owner_write | group_read | others_read,
       fmt::format("使用者 {} 不能寫入檔案 {}，只有使用者 root 可以寫入", first_user, file.string())},
      {all, owner_read | group_read | others_read,
       fmt::format("不能寫入檔案 {}，它設為唯讀，沒有人可以寫入", file.string())},
  };
  for (const auto& each : cases) {
    fs::permissions(data, each.folder);
    fs::permissions(file, each.file);
    const std::string said = as_user(first_user, office_group, [&] {
      check_store_file(file.string());
      Store(file.string(), pupils()).insert(pupil("new"));
    });
    EXPECT_THAT(said, HasSubstr(each.said));
    EXPECT_THAT(said, AllOf(HasSubstr("資料庫並沒有損壞"), Not(HasSubstr("已損壞"))));
    EXPECT_EQ(bytes_of(file), before);
  }
  fs::permissions(data, all);
  fs::permissions(file, owner_read | owner_write);

  // A disk that nobody may write, as root sees it too.
  if (std::system(
          fmt::format("mount --bind '{0}' '{0}' && mount -o remount,bind,ro '{0}'", data.string()).c_str()) !=
      0)
    GTEST_SKIP() << "needs a read-only mount";
  EXPECT_THAT([&] { check_store_file(file.string()); },
              FailsSaying(fmt::format("不能寫入資料夾 {}，它所在的磁碟是唯讀的", data.string())));
  EXPECT_THAT([&] { Store(file.string(), pupils()); }, FailsSaying("它所在的磁碟是唯讀的"));
  EXPECT_EQ(std::system(fmt::format("umount '{}'", data.string()).c_str()), 0);
}

TEST(Locations, AFullTemporaryFolderIsToldFromAFullDisk) {
  const TempFolder folder, temporary;
  if (std::system(fmt::format("mount -t tmpfs -o size=256k tmpfs '{}'", temporary.path().string()).c_str()) !=
      0)
    GTEST_SKIP() << "needs a small tmpfs";
  const std::string file = folder / "ostrel.db";
  Store(file, pupils()).insert(pupil("kept"));
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  // What the engine keeps of a temporary file in memory is little, so that a large sort reaches the disk.
  sqlite3_exec(
      database,
      "PRAGMA cache_size = 2; CREATE TABLE big AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
      "FROM n WHERE i < 20000) SELECT i, printf('%.100c', 'x') AS filler FROM n",
      nullptr, nullptr, nullptr);
  char* const before = sqlite3_temp_directory;
  sqlite3_temp_directory = sqlite3_mprintf("%s", temporary.path().c_str());
  EXPECT_NE(sqlite3_exec(database, "SELECT * FROM big ORDER BY filler, i DESC", nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_EQ(sqlite_reason(database, file),
            fmt::format("暫存資料夾 {} 的空間不足（資料庫所在的磁碟還有空間）", temporary.path().string()));
  sqlite3_free(std::exchange(sqlite3_temp_directory, before));
  sqlite3_close(database);
  EXPECT_EQ(std::system(fmt::format("umount '{}'", temporary.path().string()).c_str()), 0);
}

/// The server's library leaves such a file unread.
TEST(Locations, APasswordFileThatOthersMayReadIsNamedWithTheRightsItNeeds) {
  if (!TestDatabase::available(TestDatabase::Engine::postgres)) GTEST_SKIP();
  const TestDatabase database(TestDatabase::Engine::postgres);
  const TempFolder folder;
  const std::filesystem::path file = folder / ".pgpass";
  const std::string password = std::getenv("PGPASSWORD");
  write_bytes(file, fmt::format("*:*:*:*:{}\n", password));
  std::filesystem::permissions(file, std::filesystem::perms(0644));
  unsetenv("PGPASSWORD");
  setenv("PGPASSFILE", file.c_str(), 1);
  EXPECT_THAT([&] { Store(database.location(), pupils()); },
              FailsSaying(fmt::format("這部電腦的密碼檔 {} 開放給其他使用者讀取", file.string())));
  EXPECT_THAT([&] { Store(database.location(), pupils()); }, FailsSaying("權限 0600"));
  std::filesystem::permissions(file, std::filesystem::perms(0600));
  EXPECT_NO_THROW(Store(database.location(), pupils()));
  unsetenv("PGPASSFILE");
  setenv("PGPASSWORD", password.c_str(), 1);
}

TEST(Locations, ADatabaseOnTheServerThatIsNotUtf8IsRefused) {
  const char* server = std::getenv("OSTREL_POSTGRES");
  if (!server) GTEST_SKIP();
  const auto administer = [&](const std::string& command) {
    open_postgres(fmt::format("{}/postgres", server), Store::Mode::read_write)->run(command);
  };
  administer("DROP DATABASE IF EXISTS ostrel_latin");
  administer("CREATE DATABASE ostrel_latin ENCODING 'LATIN1' TEMPLATE template0 LOCALE 'C'");
  EXPECT_THAT([&] { Store(fmt::format("{}/ostrel_latin", server), pupils()); },
              FailsSaying("它的編碼是 LATIN1，本系統只能使用 UTF-8 編碼的資料庫"));
  administer("DROP DATABASE ostrel_latin");
}

struct Kept : Record {
  OSTREL_TABLE(Kept, "kept", (code, Text, 8))
};

/// The pupils' table as a later version has it.
struct Fuller : Record {
  OSTREL_TABLE(Fuller, "table", (code, Text, 8), (added, Text, 4))
};

TEST(Locations, AnOlderStoreIsReadAsFarAsItGoesWithoutBeingChanged) {
  const TempFolder folder;
  const std::string file = folder / "older.db";
  Store(file, {1, {&schema_of<Pupil>(), &schema_of<Kept>()}}).insert(Kept{.code = "a"});
  Store older(file, {2, {&schema_of<Fuller>(), &schema_of<Kept>()}}, Store::Mode::read_only);
  EXPECT_EQ(older.from<Kept>().count(), 1);
  EXPECT_THAT([&] { older.from<Fuller>().all(); }, FailsSaying("較舊版本的程式所建立，沒有欄位 added"));
  EXPECT_NO_THROW(Store(file, pupils())) << "still of the first version";
}

TEST(Locations, AFileThatIsNoStoreIsNamedAndLeftAlone) {
  const TempFolder folder;
  const std::string letter(2000, 'x'), file = folder / "letter.db", missing = folder / "missing.db";
  write_bytes(file, letter);
  EXPECT_THAT([&] { Store(file, pupils()); }, FailsSaying("letter.db：檔案已損壞"));
  EXPECT_EQ(bytes_of(file), letter);
  EXPECT_THAT([&] { Store(missing, pupils(), Store::Mode::read_only); }, FailsSaying("missing.db"));
  EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace ostrel::testing
