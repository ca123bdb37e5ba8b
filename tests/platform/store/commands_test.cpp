#include "platform/store/engine.h"
#include "tests/platform/store/store_fixture.h"

namespace ostrel::testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A table with a password field among open ones.
struct Account : Record {
  OSTREL_TABLE(Account, "account", (acc, Text, 10), (pwd, Secret, 60))
};

/// The accounts of the login, of which the lines reach nothing.
struct Login : Record {
  OSTREL_TABLE(Login, "login", (acc, Text, 10), (pwd, Secret, 60), (op_level, int, 1))
  static constexpr bool accounts = true;
};

/// A table that a later version adds.
struct Later : Record {
  OSTREL_TABLE(Later, "later", (code, Text, 4))
};

class Commands : public OnBothEngines {
 protected:
  void SetUp() override {
    OnBothEngines::SetUp();
    if (!database) return;
    store = std::make_unique<Store>(
        database->location(), Catalog{1, {&schema_of<Pupil>(), &schema_of<Account>(), &schema_of<Login>()}});
    if (on_postgres()) {
      role = database->make_role("console");
      store->grant_commands(role);
    }
  }

  std::vector<CommandRows> run(std::vector<std::string> sql) {
    std::vector<CommandLine> lines;
    for (std::string& line : sql) lines.push_back({static_cast<int>(lines.size()) + 1, std::move(line)});
    return store->run_commands(lines, role);
  }

  std::string role;
};

INSTANTIATE_TEST_SUITE_P(, Commands,
                         ::testing::Values(TestDatabase::Engine::sqlite, TestDatabase::Engine::postgres),
                         [](const auto& each) { return each.index == 0 ? "sqlite" : "postgres"; });

TEST_P(Commands, RunInOrderAndGiveWhatEachDid) {
  const auto results =
      run({"insert into \"table\" (code, name) values ('a', '甲'), ('b', '乙')",
           "UPDATE \"table\" SET name = '丙' WHERE code = 'b'",
           "WITH picked AS (SELECT code, name FROM \"table\") SELECT code, name FROM picked ORDER BY code",
           "DELETE FROM \"table\" WHERE code = 'a'"});
  ASSERT_EQ(results.size(), 4);
  EXPECT_EQ(results[0].written, 2);
  EXPECT_EQ(results[1].written, 1);
  EXPECT_THAT(results[2].columns, ElementsAre("code", "name"));
  EXPECT_THAT(results[2].rows, ElementsAre(ElementsAre("a", "甲"), ElementsAre("b", "丙")));
  EXPECT_EQ(results[2].line, 3);
  EXPECT_EQ(results[3].written, 1);
  EXPECT_THAT(codes(everyone()), ElementsAre("b"));
}

TEST_P(Commands, ALineThatFailsUndoesEveryLineAndIsNamed) {
  store->insert(pupil("kept"));
  EXPECT_THAT(
      [&] {
        run({"INSERT INTO \"table\" (code) VALUES ('a')", "DELETE FROM \"table\" WHERE code = 'kept'",
             "INSERT INTO \"table\" (id, code) SELECT id, 'twice' FROM \"table\" WHERE code = 'a'",
             "INSERT INTO \"table\" (code) VALUES ('d')"});
      },
      FailsSaying("第 3 行"));
  EXPECT_THAT(codes(everyone()), ElementsAre("kept"));
  EXPECT_FALSE(store->in_transaction());
}

TEST_P(Commands, WhatReachesBeyondTheTablesIsRefusedBeforeAnyLineRuns) {
  const std::string file = (std::filesystem::temp_directory_path() / "ostrel-attached.db").string();
  for (const std::string& beyond : {
           "ATTACH DATABASE '" + file + "' AS other",
           std::string("PRAGMA writable_schema = 1"),
           std::string("DROP TABLE \"table\""),
           std::string("CREATE TABLE other (a text)"),
           std::string("ALTER TABLE \"table\" ADD COLUMN b text"),
           std::string("SELECT * FROM ostrel_schema"),
           std::string("SELECT * FROM sqlite_schema"),
           std::string("SELECT * FROM pg_catalog.pg_tables"),
           std::string("SELECT pwd FROM account"),
           std::string("SELECT * FROM account"),
           std::string("SELECT a.* FROM account a JOIN \"table\" t ON t.code = a.acc"),
           std::string("SELECT to_json(a) FROM account a"),
           std::string("UPDATE account SET pwd = 'x'"),
           std::string("SELECT load_extension('x')"),
           std::string("COMMIT"),
           std::string("DELETE FROM account; DELETE FROM \"table\""),
           std::string("SELEC code FROM \"table\""),
       }) {
    EXPECT_THAT(
        [&] {
          run({"INSERT INTO \"table\" (code) VALUES ('a')", beyond});
        },
        FailsSaying("第 2 行"))
        << beyond;
    EXPECT_TRUE(everyone().all().empty()) << beyond;
  }
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(run({"SELECT acc FROM account"}).at(0).columns.at(0), "acc");
}

/// A line that reaches the accounts or a password, by some spelling, and the words that its refusal holds.
struct Reach {
  const char* sql;
  const char* said;
  std::optional<TestDatabase::Engine> only_on = {};
};

constexpr const char* login = "資料表 login 存放登入帳號";
constexpr const char* password = "欄位 account.pwd 是密碼";
constexpr const char* secret = "不能以命令讀寫";  // either of the two, whichever the engine meets first
constexpr const char* rows = "不能刪除、取代或重新編號";
constexpr const char* own = "本系統自用的名稱";
constexpr const char* catalogue = "讀取伺服器的目錄或統計";
constexpr auto sqlite = TestDatabase::Engine::sqlite, postgres = TestDatabase::Engine::postgres;

const Reach reaches[]{
    {"SELECT acc FROM login", login},
    {"SELECT count(*) FROM login", login},
    {"SELECT * FROM \"table\", login", login},
    {"SELECT (SELECT max(acc) FROM login)", login},
    {"WITH a AS (SELECT * FROM login) SELECT count(*) FROM a", login},
    {"SELECT t.code FROM \"table\" t JOIN LOGIN l ON l.acc = t.code", login},
    {"SELECT acc FROM account NATURAL JOIN login", secret},
    {"INSERT INTO login VALUES (90, 'evil', '1234', 1)", login},
    {"INSERT INTO login (acc, op_level) VALUES ('evil2', 1)", login},
    {"INSERT OR REPLACE INTO login SELECT id, acc, 'own9', op_level FROM login WHERE acc = 'bar'", login,
     sqlite},
    {"UPDATE login SET op_level = 1", login},
    {"DELETE FROM login", login},
    {"INSERT INTO \"table\" (code) SELECT acc FROM login", login},

    {"SELECT * FROM account", password},
    {"SELECT a.* FROM account a JOIN \"table\" t ON t.code = a.acc", password},
    {"SELECT acc FROM account WHERE pwd LIKE '$%'", password},
    {"SELECT acc FROM account WHERE \"pwd\" > ''", password},
    {"SELECT acc FROM account WHERE PwD > ''", password},
    {"SELECT acc FROM account ORDER BY pwd", password},
    {"SELECT a.acc FROM account a JOIN account b USING (pwd)", password},
    {"SELECT a.acc FROM account a NATURAL JOIN account b", password},
    {"WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 3) "
     "SELECT n, (SELECT max(pwd) FROM account) FROM r",
     password},
    {"UPDATE \"table\" SET name = (SELECT max(pwd) FROM account)", password},
    {"INSERT INTO \"table\" (code) SELECT substr(pwd, 1, 1) FROM account", password},
    {"UPDATE account SET pwd = 'x'", password},
    {"UPDATE account SET acc = pwd", password},
    {"INSERT INTO account VALUES (5, 'evil', 'x')", password},
    {"INSERT INTO account (acc, pwd) VALUES ('evil', 'x')", password},
    {"INSERT INTO account (acc) SELECT pwd FROM account", password},
    {"INSERT INTO account (acc) VALUES ('new') RETURNING *", password},
    {"INSERT INTO account (id, acc) VALUES (1, 'a') ON CONFLICT (id) DO UPDATE SET pwd = excluded.pwd",
     password},
    {"DELETE FROM account WHERE pwd = 'x'", rows},
    {"DELETE FROM account RETURNING pwd", rows},

    // A row that holds a password is not deleted, replaced or renumbered, which would clear or move it.
    {"DELETE FROM account WHERE acc = 'a'", rows},
    {"DELETE FROM account", rows},
    {"UPDATE account SET id = id + 10", rows, sqlite},
    {"UPDATE account SET rowid = rowid + 10", rows, sqlite},
    {"UPDATE OR REPLACE account SET id = 1", rows, sqlite},
    {"INSERT OR REPLACE INTO account (id, acc) SELECT id, acc FROM account", rows, sqlite},
    {"WITH k AS (SELECT id FROM account) REPLACE INTO account (id, acc) SELECT id, 'z' FROM k", rows, sqlite},
    {"INSERT INTO account (id, acc) SELECT id, 'z' FROM account WHERE true "
     "ON CONFLICT (id) DO UPDATE SET id = excluded.id + 10",
     rows, sqlite},
    {"WITH d AS (DELETE FROM account RETURNING id, acc) INSERT INTO account (id, acc) SELECT * FROM d", rows,
     postgres},
    {"UPDATE account SET id = id + 10", rows, postgres},
    {"INSERT INTO account (id, acc) VALUES (7, 'z')", rows, postgres},

    // The names of the program's own, which its guards bear.
    {"UPDATE account SET acc = (WITH ostrel_guard_z AS (SELECT pwd AS v) SELECT v FROM ostrel_guard_z) "
     "WHERE id = 1 RETURNING acc",
     own},
    {"UPDATE account SET acc = 'x' RETURNING (WITH \"OSTREL_GUARD_q\" AS (SELECT pwd AS v) SELECT v FROM "
     "\"OSTREL_GUARD_q\")",
     own},
    {"SELECT v FROM (SELECT 1 AS v) AS [ostrel_guard_b]", own, sqlite},
    {"SELECT count(*) FROM U&\"\\006Fstrel_schema\"", own, postgres},

    {"SELECT acc FROM main.account WHERE pwd > ''", password, sqlite},
    {"SELECT [pwd] FROM account", password, sqlite},
    {"SELECT `pwd` FROM \"ACCOUNT\"", password, sqlite},
    {"SELECT acc FROM account WHERE length(pwd) > 0", password},
    {"SELECT count(*) FROM (SELECT * FROM account) AS everything", password},
    {"SELECT acc FROM account WHERE EXISTS (SELECT 1 FROM login WHERE login.pwd = account.pwd)", secret},
    {"CREATE TEMP VIEW everything AS SELECT * FROM login", "只能使用"},
    {"CREATE TEMP TRIGGER t AFTER INSERT ON \"table\" BEGIN SELECT 1; END", "只能使用"},
    {"REPLACE INTO account (id, acc, pwd) VALUES (1, 'a', 'x')", "只能使用", sqlite},
    {"UPDATE account SET acc = acc RETURNING *", password},
    {"UPDATE \"table\" SET name = 'x' FROM account a NATURAL JOIN account b", password},
    {"DELETE FROM \"table\" WHERE code IN (SELECT a.acc FROM account a JOIN account b USING (pwd))",
     password},
    {"SELECT fts3_tokenizer('simple')", "不能使用函數 fts3_tokenizer", sqlite},
    {"SELECT load_extension('x')", "不能使用函數 load_extension", sqlite},
    {"SELECT name FROM pragma_table_info('login')", "pragma_table_info", sqlite},
    {"SELECT sql FROM sqlite_schema", "sqlite_schema", sqlite},

    {"SELECT table_to_xml('login', true, false, '')", "table_to_xml", postgres},
    {"SELECT table_to_xml('account', true, false, '')", "table_to_xml", postgres},
    {"SELECT query_to_xml('select p'||'wd from acc'||'ount', true, false, '')", "query_to_xml", postgres},
    {"SELECT U&\"\\0071uery_to_xml\"('select 1', true, false, '')", "query_to_xml", postgres},
    {"SELECT * FROM ts_stat('select to_tsvector(p'||'wd) from account')", "ts_stat", postgres},
    {"SELECT count(*) FROM account a WHERE a::text LIKE '%$%'", password, postgres},
    {"SELECT to_json(a) FROM account a", password, postgres},
    {"SELECT acc FROM account WHERE U&\"p\\0077d\" LIKE '$%'", password, postgres},
    {"UPDATE account SET U&\"p\\0077d\" = 'pg99'", password, postgres},
    {"SELECT datname FROM U&\"\\0070g_database\"", "pg_database", postgres},
    {"SELECT setval('login_id_seq', 1)", "login_id_seq", postgres},
    {"SELECT setval('account_id_seq', 1)", "account_id_seq", postgres},
    {"SELECT lo_from_bytea(0, 'x')", "大型物件", postgres},

    // What the server counts of a table, and SQL given as text wherever it stands.
    {"SELECT pg_stat_get_live_tuples('login'::regclass)", catalogue, postgres},
    {"SELECT pg_catalog.pg_relation_size('login')", catalogue, postgres},
    {"SELECT \"pg_total_relation_size\"('login')", catalogue, postgres},
    {"SELECT U&\"!0070g_table_size\" UESCAPE '!' ('login')", catalogue, postgres},
    {"SELECT n_live_tup FROM pg_stat_user_tables", catalogue, postgres},
    {"SELECT code FROM \"table\" LIMIT length(query_to_xml('select rolname from pg_roles', true, false, "
     "'')::text)",
     "query_to_xml", postgres},
    {"SELECT code FROM \"table\" OFFSET length(query_to_xml('select 1', true, false, '')::text)",
     "query_to_xml", postgres},
    {"SELECT count(*) OVER (ROWS BETWEEN length(query_to_xml('select 1', true, false, '')::text) PRECEDING "
     "AND CURRENT ROW) FROM \"table\"",
     "query_to_xml", postgres},
    {"SELECT ts_rewrite('a'::tsquery, 'select ''a''::tsquery, to_tsquery(acc) from account')", "ts_rewrite",
     postgres},
};

TEST_P(Commands, NoSpellingReachesTheAccountsOrAPassword) {
  store->insert(Login{.acc = "bar", .pwd = "$hash-bar", .op_level = 3});
  store->insert(Account{.acc = "a", .pwd = "$hash-a"});
  for (const Reach& reach : reaches) {
    if (reach.only_on && *reach.only_on != GetParam()) continue;
    EXPECT_THAT(
        [&] {
          run({"INSERT INTO \"table\" (code) VALUES ('a')", reach.sql});
        },
        ::testing::ThrowsMessage<Failure>(AllOf(HasSubstr("第 2 行"), HasSubstr(reach.said))))
        << reach.sql;
    EXPECT_TRUE(everyone().all().empty()) << reach.sql;
  }
  const std::vector<Login> logins = store->from<Login>().all();
  ASSERT_EQ(logins.size(), 1);
  EXPECT_EQ(logins[0].pwd, "$hash-bar");
  EXPECT_EQ(logins[0].op_level, 3);
  const std::vector<Account> accounts = store->from<Account>().all();
  ASSERT_EQ(accounts.size(), 1);
  EXPECT_EQ(accounts[0].pwd, "$hash-a");
  EXPECT_EQ(accounts[0].acc, "a");

  // What stays open: the table's other fields, and new rows without a password.
  const auto results =
      run({"INSERT INTO account (acc) VALUES ('b')", "UPDATE account SET acc = 'c' WHERE acc = 'b'",
           "SELECT acc FROM account ORDER BY acc", "INSERT INTO account (acc) VALUES ('d')"});
  EXPECT_THAT(results[2].rows, ElementsAre(ElementsAre("a"), ElementsAre("c")));
  EXPECT_EQ(store->from<Account>().count(), 3);
  // The office's own connection goes on as before.
  store->insert(pupil("next"));
  EXPECT_THAT(codes(everyone()), ElementsAre("next"));
}

/// A line that counts rows, and what it gives on each engine: the count, or words of its refusal.
struct Count {
  const char* sql;
  const char* on_sqlite;
  const char* on_postgres;
};

constexpr const char* no_table = "資料庫中沒有這一行所寫的資料表";

const Count counts[]{
    {"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10) SELECT count(*) FROM n",
     "10", "10"},
    {"WITH picked AS (SELECT code FROM \"table\" WHERE code > 'a') SELECT count(*) FROM picked", "2", "2"},
    {"WITH \"picked\" AS MATERIALIZED (SELECT 1 UNION ALL SELECT 2) SELECT count(*) FROM Picked", "2", "2"},
    {"WITH a AS (SELECT 1), b(x) AS (SELECT 2 UNION ALL SELECT 3) SELECT count(*) FROM a, b", "2", "2"},
    {"WITH \"two words\" AS (SELECT 1) SELECT count(*) FROM \"two words\"", "1", "1"},
    {"WITH v AS (SELECT acc FROM account) SELECT count(*) FROM v", "1", "1"},

    // On SQLite a name that the store or the engine has too is refused, even where the line's WITH table
    // would be read; PostgreSQL reads the WITH table's one row, never the two logins.
    {"WITH login AS (SELECT 1 AS x) SELECT count(*) FROM login", login, "1"},
    {"WITH dbstat AS (SELECT 1 AS x) SELECT count(*) FROM dbstat", "不能讀寫 dbstat", "1"},
    {"SELECT count(*) FROM login WHERE 0 < (WITH login AS (SELECT 1) SELECT count(*) FROM login)", login,
     login},
    {"WITH ostrel_n AS (SELECT 1) SELECT count(*) FROM ostrel_n", own, own},

    {"SELECT count(*) FROM login", login, login},
    {"SELECT count(*) FROM dbstat", "不能讀寫 dbstat", no_table},
    {"SELECT count(*) FROM sqlite_schema", "不能讀寫 sqlite_schema", no_table},

    // A view of the line's own is a WITH table: no line makes another.
    {"WITH v AS (SELECT * FROM login) SELECT count(*) FROM v", login, login},
    {"WITH v AS (SELECT pwd FROM account) SELECT count(*) FROM v", password, password},
    {"CREATE TEMP VIEW v AS SELECT 1", "只能使用", "只能使用"},
};

TEST_P(Commands, ALineCountsTheRowsOfItsOwnWithTablesAndOfNothingClosed) {
  for (const char* code : {"a", "b", "c"}) store->insert(pupil(code));
  store->insert(Login{.acc = "bar", .pwd = "$hash-bar", .op_level = 3});
  store->insert(Login{.acc = "baz", .pwd = "$hash-baz", .op_level = 3});
  store->insert(Account{.acc = "a", .pwd = "$hash-a"});
  for (const Count& count : counts) {
    const std::string expected = on_postgres() ? count.on_postgres : count.on_sqlite;
    if (std::isdigit(static_cast<unsigned char>(expected.front()))) {
      std::vector<CommandRows> ran;
      EXPECT_NO_THROW(ran = run({count.sql})) << count.sql;
      if (!ran.empty()) {
        EXPECT_THAT(ran[0].rows, ElementsAre(ElementsAre(expected))) << count.sql;
      }
    } else {
      EXPECT_THAT([&] { run({count.sql}); }, FailsSaying(expected)) << count.sql;
    }
  }
}

TEST_P(Commands, TheClerkIsToldWhatWasWrongWithoutAValueOfATable) {
  store->insert(pupil("李冠宏"));
  const auto said = [&](const std::string& sql) {
    try {
      run({sql});
    } catch (const Failure& failure) {
      return std::string(failure.what());
    }
    return std::string("ran");
  };
  const std::vector<std::string> values =
      on_postgres() ? std::vector<std::string>{"SELECT CAST(code AS date) FROM \"table\"",
                                               "SELECT CAST(code AS integer) FROM \"table\""}
                    : std::vector<std::string>{"SELECT json_extract('{}', code) FROM \"table\"",
                                               "SELECT '{}' -> ('$' || code) FROM \"table\""};
  for (const std::string& sql : values) {
    const std::string told = said(sql);
    EXPECT_THAT(told, AllOf(HasSubstr("第 1 行"), ::testing::Not(HasSubstr("李冠宏")))) << sql;
  }
  EXPECT_THAT(said("SELECT cde FROM \"table\""), HasSubstr("資料庫中沒有這一行所寫的欄位 cde"));
  EXPECT_THAT(said("SELECT t.cde FROM \"table\" t"), HasSubstr("欄位 t.cde"));
  EXPECT_THAT(said("UPDATE \"table\" SET nme = 'x'"), HasSubstr("欄位 nme"));
  EXPECT_THAT(said("SELECT 1 FROM tabel"), HasSubstr("tabel"));

  // A function that returns rows, and a line's own names, are the line's.
  const std::string rows_of = on_postgres() ? "unnest(ARRAY[1, 2])" : "json_each('[1, 2]')";
  EXPECT_EQ(run({"SELECT count(*) FROM " + rows_of + " AS n"}).at(0).rows.at(0).at(0), "2");
  EXPECT_THAT(run({"WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 3) "
                   "SELECT max(n) FROM c"})
                  .at(0)
                  .rows,
              ElementsAre(ElementsAre("3")));
  if (!on_postgres()) {
    EXPECT_THAT(said("SELECT count(*) FROM dbstat"), HasSubstr("不能讀寫 dbstat"));
  }
}

TEST_P(Commands, ARunThatWouldLeaveALargeObjectIsRefusedAndTheNextRunsAsBefore) {
  if (!on_postgres()) GTEST_SKIP() << "large objects are the server's";
  const auto refused = [&](std::vector<std::string> sql) { EXPECT_THROW(run(sql), Failure) << sql.back(); };
  refused({"SELECT NULL::oid AS lomowner INTO TEMP pg_largeobject_metadata",
           "SELECT set_config('search_path', 'pg_temp, pg_catalog, public', false)",
           "SELECT lo_from_bytea(0, convert_to(repeat('left behind ', 1000), 'UTF8'))"});
  std::int64_t objects = -1;
  open_postgres(database->location(), Store::Mode::read_write)
      ->read({"SELECT count(*) FROM pg_catalog.pg_largeobject_metadata"},
             [&](const Cells& cells) { objects = cells.whole(0); });
  EXPECT_EQ(objects, 0);
  store->insert(pupil("next"));
  EXPECT_THAT(run({"SELECT code FROM \"table\""}).at(0).rows, ElementsAre(ElementsAre("next")));
}

TEST_P(Commands, WhatALineSetsEndsWithTheRun) {
  if (!on_postgres()) GTEST_SKIP() << "SQLite refuses every PRAGMA";
  EXPECT_EQ(run({"SELECT set_config('search_path', 'nowhere', false)",
                 "SELECT set_config('statement_timeout', '1', false)",
                 "SELECT set_config('default_transaction_read_only', 'on', false)"})
                .size(),
            3);
  EXPECT_THAT(
      [&] {
        run({"SELECT set_config('statement_timeout', '1', false)", "SELECT pg_sleep(0.5)"});
      },
      FailsSaying("命令執行逾時"));
  store->insert(pupil("next"));
  EXPECT_THAT(codes(everyone()), ElementsAre("next"));
  EXPECT_THAT(run({"SELECT code FROM \"table\""}).at(0).rows, ElementsAre(ElementsAre("next")));
}

TEST_P(Commands, TheRoleRightsRefuseWhatTheGuardWouldLetThrough) {
  if (!on_postgres()) GTEST_SKIP() << "rights of a role are the server's";
  store->insert(Account{.acc = "a", .pwd = "$hash-a"});
  const auto console = open_postgres(database->location_as(role), Store::Mode::read_write);
  for (const char* sql :
       {"SELECT table_to_xml('login', true, false, '')", "SELECT table_to_xml('account', true, false, '')",
        "SELECT query_to_xml('select p'||'wd from acc'||'ount', true, false, '')",
        "SELECT * FROM ts_stat('select to_tsvector(p'||'wd) from account')",
        "SELECT count(*) FROM ostrel_schema", "SELECT setval('table_id_seq', 1)"})
    EXPECT_THROW(console->run(sql), Failure) << sql;
  console->run("INSERT INTO \"table\" (code) VALUES ('x')");
  EXPECT_THAT(codes(everyone()), ElementsAre("x"));
}

TEST_P(Commands, ARoleThatCouldReachTheAccountsIsRefused) {
  if (!on_postgres()) {
    EXPECT_THAT([&] { store->grant_commands("anyone"); }, FailsSaying("SQLite"));
    return;
  }
  store->insert(pupil("kept"));
  EXPECT_THAT(
      [&] {
        store->run_commands(std::vector<CommandLine>{{1, "DELETE FROM \"table\""}});
      },
      FailsSaying("ostrel admin console-role"));
  EXPECT_THAT(
      [&] {
        store->run_commands(std::vector<CommandLine>{{1, "DELETE FROM \"table\""}}, "ostrel");
      },
      FailsSaying("不能作為命令視窗的帳號"));
  const std::string reader = database->make_role("reader");
  database->execute("GRANT pg_read_all_data TO " + reader);
  EXPECT_THAT([&] { store->grant_commands(reader); }, FailsSaying("不能作為命令視窗的帳號"));
  EXPECT_THAT([&] { store->grant_commands("nobody_here"); }, FailsSaying("伺服器上沒有帳號 nobody_here"));
  EXPECT_THAT([&] { store->grant_commands("Robert\"; DROP"); }, FailsSaying("只能由小寫英文字母"));
  EXPECT_THAT(codes(everyone()), ElementsAre("kept"));
}

TEST_P(Commands, RightsThatCouldClearAPasswordAskForTheRightsAgain) {
  if (!on_postgres()) GTEST_SKIP() << "rights of a role are the server's";
  for (const char* right : {"DELETE", "UPDATE (id)"}) {
    database->execute(fmt::format("GRANT {} ON account TO {}", right, role));
    EXPECT_THAT([&] { run({"SELECT code FROM \"table\""}); },
                FailsSaying("再執行一次 ostrel admin console-role"))
        << right;
    store->grant_commands(role);
    EXPECT_TRUE(run({"SELECT code FROM \"table\""}).at(0).rows.empty());
  }
}

TEST_P(Commands, ATableThatAnUpgradeAddedAsksForTheRightsAgain) {
  if (!on_postgres()) GTEST_SKIP() << "rights of a role are the server's";
  store =
      std::make_unique<Store>(database->location(), Catalog{1, {&schema_of<Pupil>(), &schema_of<Later>()}});
  EXPECT_THAT([&] { run({"SELECT code FROM later"}); }, FailsSaying("再執行一次 ostrel admin console-role"));
  store->grant_commands(role);
  EXPECT_TRUE(run({"SELECT code FROM later"}).at(0).rows.empty());
}

TEST(CommandsInMemory, RunOnTheStoresOwnConnectionAndLeaveNoGuardBehind) {
  Store store(":memory:", Catalog{1, {&schema_of<Pupil>(), &schema_of<Account>(), &schema_of<Login>()}});
  store.insert(Account{.acc = "a", .pwd = "$hash-a"});
  for (const Reach& reach : reaches) {
    if (reach.only_on == postgres) continue;
    EXPECT_THAT(
        [&] {
          store.run_commands(std::vector<CommandLine>{{1, reach.sql}});
        },
        FailsSaying(reach.said))
        << reach.sql;
  }
  EXPECT_EQ(
      store.run_commands(std::vector<CommandLine>{{1, "INSERT INTO account (acc) VALUES ('b')"}})[0].written,
      1);
  // The office itself writes passwords as before.
  store.insert(Account{.acc = "c", .pwd = "$hash-c"});
  store.insert(Login{.acc = "d", .pwd = "$hash-d"});
  EXPECT_EQ(store.from<Account>().count(), 3);
  store.from<Account>().remove();
  EXPECT_EQ(store.from<Account>().count(), 0);
  EXPECT_FALSE(store.in_transaction());
}

TEST(CommandsOnTheEngine, ANameThatALineGivesItselfPassesForNoGuard) {
  const auto engine = open_sqlite(":memory:", Store::Mode::read_write);
  engine->run("CREATE TABLE account (id integer PRIMARY KEY, acc text, pwd text)");
  engine->begin_commands({.tables = {"account"}, .hidden = {{"account", "pwd"}}});
  for (const char* sql :
       {"SELECT (WITH ostrel_guard_z AS (SELECT pwd AS v) SELECT v FROM ostrel_guard_z) FROM account",
        "SELECT (WITH ostrel_guard_account_pwd AS (SELECT pwd AS v) SELECT v) FROM account",
        "WITH ostrel_guard_s AS (SELECT sql FROM sqlite_schema) SELECT * FROM ostrel_guard_s"})
    EXPECT_THROW(engine->check_command(sql), Failure) << sql;
  engine->end_commands();
}

TEST(CommandWords, NameTheStoreTablesTheyMention) {
  const CommandScope scope{.tables = {"class", "scou", "table"}};
  EXPECT_THAT(tables_named("UPDATE scou SET sc_no = (SELECT max(cl_no) FROM class) WHERE 'scou' > ''", scope),
              ElementsAre("scou", "class"));
  EXPECT_THAT(refusal("  select 1"), ::testing::IsEmpty());
  EXPECT_THAT(refusal("/* x */ SELECT 1"), HasSubstr("SELECT"));
  EXPECT_THAT(refusal("SELECT 1 FROM U&\"!006Fstrel_x\" UESCAPE '!'"), HasSubstr("ostrel_x"));
  EXPECT_THAT(names_spelled("SELECT U&\"\\0070g_stat\\+00005F\\\\x\"()"),
              ElementsAre("select", "pg_stat_", "x"));
  // Not the names in a text or a comment, nor an alias.
  EXPECT_THAT(with_names("WITH RECURSIVE [Our \"n\"](i) AS (SELECT 'WITH s AS (') -- , c AS (\n"
                         ", \"it\"\"s\" AS NOT MATERIALIZED (SELECT 1 AS x), /* w AS ( */ m AS (SELECT 2) "
                         "SELECT count(*) FROM m AS k, \"it\"\"s\""),
              ElementsAre("it\"s", "m", "our \"n\""));
}

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* endless_line =
    "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT max(x) FROM c";

/// Asked while the lines run on their own thread: lets `meanwhile` run once they have run a while, then
/// stops them, and keeps when it did.
struct Stopper {
  std::function<void()> meanwhile = [] {};
  Clock::time_point started = Clock::now();
  std::optional<Clock::time_point> stopped;
  int asked = 0;

  bool operator()() {
    ++asked;
    if (Clock::now() - started < 300ms) return true;
    if (!stopped) {
      meanwhile();
      stopped = Clock::now();
    }
    return false;
  }
};

// A line that never ends is stopped at the engine while the caller's thread goes on answering; what the
// lines before it did is rolled back, and another PC may write meanwhile where the lines only read.
TEST_P(Commands, ALineThatNeverEndsIsStoppedAndLeavesNothing) {
  store->insert(pupil("kept"));
  const std::unique_ptr<Store> other = store->connect_again(Store::Mode::read_write);
  struct Case {
    std::vector<std::string> sql;
    std::vector<std::string> left;
  };
  for (const Case& each :
       {Case{{endless_line}, {"kept", "other"}},
        Case{{"INSERT INTO \"table\" (code) VALUES ('a')", endless_line}, {"kept", "other"}}}) {
    Stopper stopper;
    const bool writes = each.sql.size() > 1;
    if (!writes)
      stopper.meanwhile = [&] {
        const auto writing = Clock::now();
        other->insert(pupil("other"));
        EXPECT_LT(Clock::now() - writing, 1s) << "a run that only reads holds no write lock";
      };
    std::vector<CommandLine> lines;
    for (const std::string& sql : each.sql) lines.push_back({static_cast<int>(lines.size()) + 1, sql});
    EXPECT_THROW(store->run_commands(lines, role, std::ref(stopper)), Cancelled);
    ASSERT_TRUE(stopper.stopped);
    EXPECT_LT(Clock::now() - *stopper.stopped, 2s);
    EXPECT_GE(stopper.asked, 3) << "the caller was asked on meanwhile";
    EXPECT_THAT(codes(everyone().order_by({&Pupil::code})), ::testing::ElementsAreArray(each.left));
  }
  store->insert(pupil("next"));
  EXPECT_EQ(run({"SELECT count(*) FROM \"table\""}).at(0).rows, std::vector<std::vector<std::string>>{{"3"}});
}

}  // namespace
}  // namespace ostrel::testing
