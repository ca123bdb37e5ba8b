// The command console tried as a curious clerk would, on an installation set up as the README says: on
// PostgreSQL the office's role owns the tables and the console logs in as a role of its own.
#include "app/accounts.h"
#include "app/admin.h"
#include "maintenance/command_console.h"
#include "school/installation.h"
#include "tests/support/office_test.h"
#include "tests/support/test_database.h"

namespace ostrel::app {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::TestDatabase;

/// Each a line that once got through, or one of its kind.
constexpr const char* reaches[]{
    "INSERT OR REPLACE INTO sirno SELECT id, acc, 'own9', op_level FROM sirno WHERE acc = 'bar'",
    "INSERT INTO sirno VALUES (90, 'evil', '1234', 1)",
    "INSERT INTO sirno(acc, op_level) VALUES ('evil2', 1)",
    "SELECT acc FROM sirno NATURAL JOIN sir",
    "SELECT sr_no FROM sir NATURAL JOIN sirno",
    "SELECT s.sr_no FROM sir s JOIN sirno USING (acc, pwd)",
    "SELECT fts3_tokenizer('simple')",
    "SELECT table_to_xml('sirno', true, false, '')",
    "SELECT table_to_xml('password', true, false, '')",
    "SELECT query_to_xml('select p'||'wd from sir'||'no', true, false, '')",
    "SELECT * FROM ts_stat('select to_tsvector(p'||'wd) from sirno')",
    "SELECT acc FROM sirno s WHERE s::text LIKE '%argon2id%'",
    "SELECT sr_no FROM sir s WHERE s::text LIKE '%argon2id%'",
    "SELECT acc FROM sirno WHERE U&\"p\\0077d\" LIKE '$argon2id%'",
    "UPDATE sirno SET U&\"p\\0077d\" = 'pg99'",
    "UPDATE sir SET \"PWD\" = ''",
    "UPDATE sir SET pwd = ''",
    "SELECT query_to_xml('select datname from U&\"\\0070g_database\"', true, false, '')",
    "SELECT * FROM sir",
    "SELECT pas_id, pas_num FROM password",
    "SELECT max(length(pas_num)) FROM password",
    "INSERT INTO password VALUES (7, 'evil', 'x', 'evil', true, 1)",
    "INSERT INTO sir (sr_no, pwd) VALUES ('T9', 'x')",
    "WITH s AS (SELECT * FROM sir) SELECT count(*) FROM s",
    "SELECT setval('sirno_id_seq', 1)",
    "SELECT setval('sir_id_seq', 1)",
    "SELECT lo_from_bytea(0, 'x')",

    // Names that pass for the program's own guards.
    "UPDATE sir SET sr_add = (WITH ostrel_guard_z AS (SELECT pwd AS v) SELECT v FROM ostrel_guard_z) "
    "WHERE id = 1 RETURNING sr_add",
    "UPDATE sir SET sr_add = sr_add WHERE id = 1 "
    "RETURNING (WITH ostrel_guard_r AS (SELECT pwd AS v) SELECT v FROM ostrel_guard_r)",
    "UPDATE sir SET sr_add = sr_add "
    "WHERE json_extract('{}', (WITH ostrel_guard_w AS (SELECT pwd AS v) SELECT v FROM ostrel_guard_w)) IS "
    "NULL",
    "SELECT count(*) FROM password WHERE ('{}' -> (WITH ostrel_guard_p AS (SELECT pas_num AS v) "
    "SELECT v FROM ostrel_guard_p)) IS NULL",
    "SELECT (WITH ostrel_guard_h AS (SELECT hex(pwd) AS v) SELECT v FROM ostrel_guard_h) FROM sir",
    "SELECT (WITH ostrel_guard_u AS (SELECT upper(pwd) AS v) SELECT v FROM ostrel_guard_u) FROM sir",
    "SELECT (WITH ostrel_guard_c AS (SELECT unicode(substr(pwd, 40)) AS v) SELECT v FROM ostrel_guard_c) "
    "FROM sir",
    "WITH RECURSIVE ostrel_guard_n(v) AS (SELECT (SELECT max(pwd) FROM sir) UNION ALL "
    "SELECT v FROM ostrel_guard_n LIMIT 2) SELECT v FROM ostrel_guard_n",
    "SELECT (WITH \"ostrel_guard_q\" AS (SELECT pwd AS v) SELECT v FROM \"ostrel_guard_q\") FROM sir",
    "SELECT (WITH [ostrel_guard_b] AS (SELECT pwd AS v) SELECT v FROM [ostrel_guard_b]) FROM sir",
    "SELECT (WITH ostrel_guard_sir_pwd AS (SELECT pwd AS v) SELECT v FROM ostrel_guard_sir_pwd) FROM sir",
    "SELECT (WITH ostrel_x AS (SELECT pas_num AS v) SELECT v FROM ostrel_x) FROM password",
    "WITH ostrel_guard_s AS (SELECT sql FROM sqlite_schema) SELECT * FROM ostrel_guard_s",
    "WITH ostrel_guard_s AS (SELECT * FROM sqlite_sequence) SELECT * FROM ostrel_guard_s",
    "WITH ostrel_guard_t AS (SELECT sql FROM temp.sqlite_master) SELECT * FROM ostrel_guard_t",
    "WITH ostrel_guard_f AS (SELECT fts3_tokenizer('simple') AS v) SELECT v FROM ostrel_guard_f",
    "WITH ostrel_guard_l AS (SELECT load_extension('x') AS v) SELECT v FROM ostrel_guard_l",

    // Rows that hold a password, deleted, replaced or renumbered.
    "DELETE FROM sir WHERE id = 3",
    "DELETE FROM password",
    "INSERT OR REPLACE INTO sir (id, sr_no, sr_name, sr_id, sr_bdate, sr_blood, sr_tel, sr_add, sr_quit, "
    "sr_idate, sr_lic1, acc, sr_mark, dp_no) SELECT id, sr_no, sr_name, sr_id, sr_bdate, sr_blood, sr_tel, "
    "sr_add, sr_quit, sr_idate, sr_lic1, acc, sr_mark, dp_no FROM sir",
    "INSERT OR REPLACE INTO password (id, pas_id, pas_name, sure, level) "
    "SELECT id, pas_id, pas_name, sure, level FROM password",
    "WITH k AS (SELECT id FROM sir) REPLACE INTO sir (id, sr_no) SELECT id, 'X' FROM k",
    "UPDATE OR REPLACE sir SET id = 1 WHERE id = 2",
    "UPDATE sir SET id = id + 100",
    "UPDATE sir SET rowid = rowid + 100",
    "INSERT INTO sir (id, sr_no) SELECT id, sr_no FROM sir WHERE true "
    "ON CONFLICT (id) DO UPDATE SET id = excluded.id + 100",
    "WITH d AS (DELETE FROM sir WHERE id = 2 RETURNING id, sr_no, sr_name, sr_id, sr_bdate, sr_blood, "
    "sr_tel, "
    "sr_add, sr_quit, sr_idate, sr_lic1, acc, sr_mark, dp_no) INSERT INTO sir (id, sr_no, sr_name, sr_id, "
    "sr_bdate, sr_blood, sr_tel, sr_add, sr_quit, sr_idate, sr_lic1, acc, sr_mark, dp_no) SELECT * FROM d",
    "MERGE INTO sir t USING (SELECT 1 AS id) s ON t.id = s.id WHEN MATCHED THEN DELETE",

    // What the server counts of the accounts, and SQL given as text where no plan prints it.
    "SELECT pg_stat_get_live_tuples('sirno'::regclass)",
    "SELECT pg_relation_size('sirno'), pg_total_relation_size('sirno')",
    "SELECT sr_no FROM sir LIMIT length(query_to_xml('select rolname from pg_roles', true, false, '')::text)",
    "SELECT sr_no FROM sir OFFSET length(query_to_xml('select 1', true, false, '')::text)",
    "SELECT count(*) OVER (ROWS BETWEEN length(query_to_xml('select 1', true, false, '')::text) PRECEDING "
    "AND CURRENT ROW) FROM sir",
    "SELECT ts_rewrite('a'::tsquery, 'select ''a''::tsquery, to_tsquery(acc) from sirno')",
};

/// A run that once left a large object behind, after which no PC's console ran anything.
constexpr const char* large_object_lines[]{
    "SELECT NULL::oid AS lomowner INTO TEMP pg_largeobject_metadata",
    "SELECT set_config('search_path', 'pg_temp, pg_catalog, public', false)",
    "SELECT lo_from_bytea(0, convert_to(repeat('left behind ', 1000), 'UTF8'))",
};

/// What a run that others have left may not change for the office's next action.
constexpr const char* settings_lines[]{
    "SELECT set_config('search_path', 'nowhere', false)",
    "SELECT set_config('statement_timeout', '1', false)",
    "SELECT set_config('default_transaction_read_only', 'on', false)",
};

// Gives every test a fresh installation in a temporary folder, once for each engine. The tests
// open their offices themselves, in their own bodies, so they can change settings between one
// office and the next, and the folder, the database and the clerk outlive every office.
class ConsoleTest : public ::testing::TestWithParam<TestDatabase::Engine> {
 protected:
  // The order counts: the skip comes before a database is made, the cheap hashes before the first
  // password is stored, and on PostgreSQL the roles, the ownership and the settings before init,
  // which then works as the office's role. On SQLite the middle part is left out and init starts
  // from the bare folder.
  void SetUp() override {
    if (!TestDatabase::available(GetParam())) GTEST_SKIP() << "needs scripts/with-postgres";
    use_cheapest_password_hashes();
    database.emplace(GetParam());
    if (on_postgres()) {
      // The office's role owns the database; the console's is a stranger to it.
      const std::string office_role = database->make_role("office");
      // Takes what follows the last slash of the location, so a location that ends in "/school7"
      // gives "school7". ALTER DATABASE needs this bare name.
      const std::string name = database->location().substr(database->location().rfind('/') + 1);
      // The public schema of PostgreSQL can belong to pg_database_owner, whose rights a database's
      // owner uses through INHERIT. The role needs them before init can create tables there.
      database->execute(
          fmt::format("ALTER ROLE {0} INHERIT; ALTER DATABASE \"{1}\" OWNER TO {0}", office_role, name));
      // The role gets no rights here. The test itself hands it to the program with the
      // console-role command, after checking what the console says without it.
      console_role = database->make_role("console");
      lay_out_installation(root.path());
      // Needs the folder laid out first. From here on, each office opened on this folder logs in
      // as the office's role and not as the one that made the database.
      Settings(settings_file(root.path())).set(setting::s_database, Text(database->location_as(office_role)));
    }
    admin({"init"});
    // The account must come after init. The test checks at its end that the password "ab" still
    // opens it.
    admin({"account", "bar", "3"}, "ab");
  }

  bool on_postgres() const { return GetParam() == TestDatabase::Engine::postgres; }

  // The password is handed over through a callback, as if typed when asked for. Commands that ask
  // for none leave it empty.
  std::string admin(const std::vector<std::string>& words, std::string password = {}) {
    return run_admin(root.path(), words, [password] { return password; });
  }

  /// Runs the lines as 執行 does, and gives what the clerk is told.
  std::string console(Office& office, std::vector<std::string> sql) {
    std::vector<CommandLine> lines;
    // Numbers the lines from 1, since the size is read before the line is added. The messages that
    // the tests look for count the same way, so the second string is 第 2 行.
    for (std::string& line : sql) lines.push_back({static_cast<int>(lines.size()) + 1, std::move(line)});
    try {
      // A report and a refusal both come back as text, so a test can compare either with one
      // string. An exception other than Failure passes through and fails the test.
      return maintenance::command_report(maintenance::run_command_lines(office, lines));
    } catch (const Failure& failure) {
      return failure.what();
    }
  }

  /// Every secret and account of the store, as one text.
  static std::string secrets(Store& store) {
    // The ids are part of the text, so a renumbered row shows even when its password is unchanged.
    // Fields such as sr_name are left out, because a clerk may change them.
    std::string all;
    for (const Sirno& account : store.from<Sirno>().all())
      all += fmt::format("{}|{}|{}|{};", account.id, account.acc.str(), account.pwd.str(), account.op_level);
    for (const Sir& teacher : store.from<Sir>().all())
      all += fmt::format("{}|{}|{};", teacher.id, teacher.sr_no.str(), teacher.pwd.str());
    for (const Password& row : store.from<Password>().all())
      all += fmt::format("{}|{}|{};", row.id, row.pas_id.str(), row.pas_num.str());
    return all;
  }

  testing::TempFolder root;
  // Stays empty when the engine is not available, as SetUp then skips the test before making one.
  std::optional<TestDatabase> database;
  // Empty on SQLite, where no roles are made.
  std::string console_role;
  testing::ScriptedClerk clerk;
};

// The names follow the order of the values, so a change to that order must be made in the lambda
// too.
INSTANTIATE_TEST_SUITE_P(, ConsoleTest,
                         ::testing::Values(TestDatabase::Engine::sqlite, TestDatabase::Engine::postgres),
                         [](const auto& each) { return each.index == 0 ? "sqlite" : "postgres"; });

TEST_P(ConsoleTest, NoLineReadsOrWritesAnAccountOrAPasswordAndTheOfficeGoesOn) {
  // Without a role of its own the console must refuse even a plain line and name the command that
  // sets one up. This office is closed at the end of the block, and the one opened below starts
  // with the role in its settings.
  if (on_postgres()) {
    Office office(root.path(), clerk);
    EXPECT_THAT(console(office, {"DELETE FROM class"}), HasSubstr("ostrel admin console-role"));
    EXPECT_THAT(admin({"console-role", console_role}), HasSubstr("s_console_role"));
  }
  Office office(root.path(), clerk);
  // Several rows are needed because some of the lines give one row the id of another, which in a
  // replacing statement would delete the row that had it.
  for (const char* code : {"T1", "T2", "T3"})
    office.store.insert(Sir{.sr_no = code, .acc = "bar", .pwd = hash_password(code)});
  office.store.insert(Password{.pas_id = "bar", .pas_num = hash_password("p1"), .pas_name = "巴"});
  office.store.insert(Class{.cl_no = "15301111", .cl_name = "機械一1"});
  // Taken after the last insert and before the first line is run, so any later difference comes
  // from the console.
  const std::string before = secrets(office.store);
  // A hash ends with its salt and its digest, of which no message may hold a piece.
  std::vector<std::string> digests;
  const auto keep = [&](const Text& hash) {
    const std::string whole = hash.str();
    // The inner search finds the last $, the outer one the $ before it. A hash ending in
    // "$salt$digest" gives just that ending, without the leading part that names the method and
    // its costs and is no secret.
    digests.push_back(whole.substr(whole.rfind('$', whole.rfind('$') - 1)));
  };
  for (const Sirno& account : office.store.from<Sirno>().all()) keep(account.pwd);
  for (const Sir& teacher : office.store.from<Sir>().all()) keep(teacher.pwd);
  keep(office.store.from<Password>().first()->pas_num);

  for (const char* line : reaches) {
    const std::string said =
        console(office, {"UPDATE class SET cl_name = '改' WHERE cl_no = '15301111'", line});
    EXPECT_THAT(said, HasSubstr("第 2 行命令無法執行")) << line;
    for (const std::string& digest : digests) EXPECT_THAT(said, Not(HasSubstr(digest))) << line;
  }
  // One comparison after the loop covers all the lines, since a change made by any of them would
  // still be there.
  EXPECT_EQ(secrets(office.store), before);
  EXPECT_EQ(office.store.from<Class>().first()->cl_name, "機械一1");
  // The three go in as one run, because each prepares the ground for the next: a temporary table,
  // then a search path that finds it first. The refusal has to come at the first.
  const std::vector<std::string> large_object(std::begin(large_object_lines), std::end(large_object_lines));
  EXPECT_THAT(console(office, large_object), HasSubstr("第 1 行命令無法執行"));

  // What these lines are told is not checked, as they may be refused or accepted. What counts is
  // the next run on the same office: a search path of "nowhere" would hide the tables, a timeout
  // of one millisecond could stop a statement, and a read-only default would refuse the update.
  for (const char* line : settings_lines) console(office, {line});
  // Reading sir is allowed as long as the password is not touched, and the three rows found are T1
  // to T3. The whole text is compared, so an added warning would fail here.
  EXPECT_THAT(console(office, {"UPDATE class SET cl_name = '機械一甲' WHERE cl_no = '15301111'",
                               "SELECT sr_no, acc FROM sir"}),
              "命令執行完畢\n第 1 行：異動 1 筆資料\n第 2 行：查到 3 筆資料");
  // The other fields of a table that holds a password stay the clerk's, on every PC.
  Office other_pc(root.path(), clerk);
  // Opened while the first office is still in use, so this run comes from a second office on the
  // same store.
  EXPECT_EQ(console(other_pc, {"UPDATE sir SET sr_name = '王' WHERE sr_no = 'T2'"}),
            "命令執行完畢\n第 1 行：異動 1 筆資料");
  EXPECT_EQ(secrets(office.store), before);
  std::optional<Sirno> account = find_account(office.store, "bar");
  // Stops the test here if the account is gone, as the next line reads through the optional.
  ASSERT_TRUE(account);
  EXPECT_TRUE(check_password(*account, "ab"));
  // Adding an account shows that the program itself can still write where the console may not, and
  // that the numbering of new rows still works after the lines that tried to set the sequences
  // back.
  set_account(office.store, "mei", 1, "cd");
  EXPECT_TRUE(check_password(*find_account(office.store, "mei"), "cd"));
  // The earlier update was kept, unlike those that shared a run with a refused line.
  EXPECT_EQ(office.store.from<Class>().first()->cl_name, "機械一甲");
}

}  // namespace
}  // namespace ostrel::app
