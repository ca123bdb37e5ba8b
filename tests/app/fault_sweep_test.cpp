// The batch jobs of a small school, each made to fail at every write to the store and every step on the
// disk in turn, on both engines; on PostgreSQL also by the server refusing a statement and by losing the
// connection. After each failure nothing is half done.
#include "maintenance/command_console.h"
#include "platform/files/dbf.h"
#include "platform/files/replace.h"
#include "platform/store/engine.h"
#include "tests/app/sample_jobs.h"
#include "tests/support/store_check.h"
#include "tests/support/test_database.h"

namespace ostrel::testing {
namespace {

namespace fs = std::filesystem;
using Engine = TestDatabase::Engine;

using Case = std::tuple<Job, Engine>;

/// How a point of the sweep fails.
struct Fault {
  std::function<void()> fail;
  ::testing::Matcher<std::string> said;  ///< what the clerk is told
  bool on_disk_too = false;              ///< also at every step of a file; else only at the store's writes
  std::function<void()> mend;            ///< after the failure: what the office does once the server is back
};

/// A base of its own, so that the database is there before the office opens it.
struct OnEngine : ::testing::WithParamInterface<Case> {
  Engine engine() const { return std::get<Engine>(GetParam()); }
  TestDatabase database{TestDatabase::available(engine()) ? engine() : Engine::sqlite};
};

/// The small sample school, with a portal folder, a failed-credit file, a bank file and the definitions of
/// the readings, so that every job has something to change.
class FaultSweep : public OnEngine, public OfficeTest {
 protected:
  using Tables = std::map<std::string, std::map<RowId, std::vector<Value>>>;

  FaultSweep() : OfficeTest(Data::empty, database.location()) {}

  void SetUp() override {
    if (!TestDatabase::available(engine())) GTEST_SKIP() << "needs scripts/with-postgres";
    lay_out_for_jobs(office, clerk);
    if (engine() == Engine::postgres) {
      const std::string role = database.make_role("console");
      store.grant_commands(role);
      office.settings.set(maintenance::s_console_role, Text(role));
    }
  }

  /// Every write to a table of the store fails at the server, as on a full disk, while the switch is on.
  void refuse_when_armed() const {
    std::string script = R"(CREATE TABLE fault_switch (armed boolean NOT NULL);
      INSERT INTO fault_switch VALUES (false);
      CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS
        'BEGIN IF (SELECT armed FROM fault_switch) THEN RAISE disk_full; END IF; RETURN NULL; END';)";
    std::vector<std::string> tables{FileNote::table_name};
    for (const Schema* table : catalog().tables) tables.push_back(table->name);
    for (const std::string& table : tables)
      script += fmt::format(
          R"(CREATE TRIGGER refuse BEFORE INSERT OR UPDATE OR DELETE OR TRUNCATE ON "{}"
             FOR EACH STATEMENT EXECUTE FUNCTION refuse();)",
          table);
    database.execute(script);
  }

  const Job& job() const { return std::get<Job>(GetParam()); }

  /// Runs the job with yes to every question, failing at that point only. False when the job has fewer
  /// points, and has therefore been done.
  bool breaks_at(int point, const Fault& fault) {
    int points = 0;
    bool at_a_note = false;
    const auto count = [&] {
      if (++points == point) fault.fail();
    };
    // Where the disk fails, the notes that go with a staged file are swept by killing the program.
    store.before_write = [&](const std::string& table) {
      if (table != FileNote::table_name) return count();
      if (!fault.on_disk_too) {
        if (points + 1 == point) at_a_note = true;
        count();
      }
    };
    if (fault.on_disk_too) {
      StagedFile::before_step = [&](std::string_view) { count(); };
      DbfTable::before_patch = count;
    }
    clerk.answers.assign(5, Answer::yes);
    bool reported = false;
    try {
      job().run(office);
    } catch (const Failure& failure) {
      EXPECT_THAT(std::string(failure.what()), fault.said) << "at point " << point;
      reported = true;
    }
    store.before_write = {};
    StagedFile::before_step = {};
    DbfTable::before_patch = {};
    if (at_a_note && !reported) {
      // The files are in place, and the next start removes the notes that were not.
      fault.mend();
      EXPECT_EQ(store.from<FileNote>().count(), 0);
    } else {
      EXPECT_EQ(reported, points >= point) << "at point " << point << " of " << points;
    }
    return reported && !HasFailure();
  }

  /// Every point until the job gets through, then checks what it did.
  int sweep(const Fault& fault) {
    const Tables tables_before = tables_of(store);
    const Files files_before = files_of(office.app_root);
    Files done_before_failures;
    int point = 1;
    for (; breaks_at(point, fault); ++point) {
      SCOPED_TRACE(fmt::format("point {}", point));
      if (fault.mend) fault.mend();
      EXPECT_FALSE(store.in_transaction());
      EXPECT_EQ(check_store(database.location()), "ok");
      EXPECT_EQ(store.from<FileNote>().count(), 0);
      EXPECT_THAT(changed_between(tables_before, tables_of(store)), ::testing::IsEmpty());
      Files files_now = files_of(office.app_root);
      if (job().file_by_file) {
        // Files that the run made before it failed are whole: files_of has read each of them.
        EXPECT_THAT(paths_of(files_now), ::testing::IsSupersetOf(paths_of(files_before)));
        for (auto& [path, bytes] : files_now)
          if (!files_before.contains(path) || bytes != files_before.at(path))
            done_before_failures[path] = std::move(bytes);
      } else {
        EXPECT_TRUE(files_now == files_before) << point;
      }
      EXPECT_THAT(clerk.documents, ::testing::IsEmpty());
      if (HasFailure()) break;
    }
    const Files files_after = files_of(office.app_root);
    for (const auto& [path, bytes] : done_before_failures) EXPECT_TRUE(files_after.at(path) == bytes) << path;
    return point - 1;
  }
};

TEST_P(FaultSweep, AFailedWriteLeavesNothingHalfDone) {
  const int points = sweep({.fail = [] { throw Failure("磁碟已滿"); },
                            .said = ::testing::HasSubstr("磁碟已滿"),
                            .on_disk_too = true});
  RecordProperty("fault points held", points);
}

/// What only a server does.
class ServerFaultSweep : public FaultSweep {};

TEST_P(ServerFaultSweep, AStatementThatTheServerRefusesLeavesNothingHalfDone) {
  refuse_when_armed();
  const int points = sweep({.fail = [&] { database.execute("UPDATE fault_switch SET armed = true"); },
                            .said = ::testing::HasSubstr(reasons::disk_full),
                            .mend =
                                [&] {
                                  database.execute("UPDATE fault_switch SET armed = false");
                                  finish_staged_files(store);
                                }});
  RecordProperty("refused statements held", points);
}

TEST_P(ServerFaultSweep, ALostConnectionLeavesNothingHalfDone) {
  const int points = sweep({.fail = [&] { database.stop(); },
                            .said = ::testing::AnyOf(::testing::HasSubstr("連線已中斷"),
                                                     ::testing::HasSubstr("無法連上資料庫伺服器")),
                            .mend =
                                [&] {
                                  database.start();
                                  finish_staged_files(store);
                                }});
  RecordProperty("lost connections held", points);
}

INSTANTIATE_TEST_SUITE_P(, FaultSweep,
                         ::testing::Combine(::testing::ValuesIn(jobs_of_the_new_areas()),
                                            ::testing::Values(Engine::sqlite, Engine::postgres)),
                         [](const auto& each) {
                           return std::string(std::get<Job>(each.param).name) +
                                  (std::get<Engine>(each.param) == Engine::sqlite ? "OnSqlite"
                                                                                  : "OnPostgres");
                         });

INSTANTIATE_TEST_SUITE_P(, ServerFaultSweep,
                         ::testing::Combine(::testing::ValuesIn(jobs_of_the_new_areas()),
                                            ::testing::Values(Engine::postgres)),
                         [](const auto& each) { return std::string(std::get<Job>(each.param).name); });

}  // namespace
}  // namespace ostrel::testing
