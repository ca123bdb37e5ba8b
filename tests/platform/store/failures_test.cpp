#include <csignal>

#include "platform/store/lock_file.h"
#include "tests/platform/store/store_fixture.h"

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
