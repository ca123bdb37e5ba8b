// The heaviest jobs, each killed before one of its writes to the store or steps on the disk, on both engines:
// the next start finds the tables and the files as they were before the job or as it leaves them, and a
// sound store. On PostgreSQL the server sees the connection drop and rolls back what the job left undone.
// The console's lines, killed while they run, leave the store as it was, for a console that works as before.
#include <csignal>
#include <thread>

#include "maintenance/command_console.h"
#include "platform/files/dbf.h"
#include "platform/files/replace.h"
#include "platform/store/engine.h"
#include "school/installation.h"
#include "tests/app/sample_jobs.h"
#include "tests/support/killed.h"
#include "tests/support/store_check.h"
#include "tests/support/test_database.h"

namespace ostrel::testing {
namespace {

namespace fs = std::filesystem;
using Engine = TestDatabase::Engine;
using Case = std::tuple<Job, Engine>;
using namespace std::chrono_literals;

/// Kill points beyond these are sampled evenly, so that the sweep stays quick.
constexpr int most_points = 24;

struct State {
  Tables tables;
  Files files;
};

/// Counts the job's writes to the store, steps on the disk and patches of .dbf files.
class Counted {
 public:
  Counted(Store& store, std::function<void(int)> at) : store_(store), at_(std::move(at)) {
    store.before_write = [this](const std::string&) { next(); };
    StagedFile::before_step = [this](std::string_view) { next(); };
    DbfTable::before_patch = [this] { next(); };
  }
  ~Counted() {
    store_.before_write = {};
    StagedFile::before_step = {};
    DbfTable::before_patch = {};
  }

  int points() const { return points_; }

 private:
  void next() { at_(points_++); }

  Store& store_;
  std::function<void(int)> at_;
  int points_ = 0;
};

/// A base of its own, so that the database is there before the office opens it.
struct OnEngine : ::testing::WithParamInterface<Case> {
  Engine engine() const { return std::get<Engine>(GetParam()); }
  TestDatabase database{TestDatabase::available(engine()) ? engine() : Engine::sqlite};
};

/// A copy of the installation, with a copy of its database on a server.
struct Installation {
  fs::path root;
  std::unique_ptr<TestDatabase> database;

  Installation(fs::path at, std::unique_ptr<TestDatabase> copied)
      : root(std::move(at)), database(std::move(copied)) {}
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;
  ~Installation() {
    database.reset();
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
};

class KillSweep : public OnEngine, public OfficeTest {
 protected:
  /// On a store in the installation's folder, or on a server, which another process can open.
  KillSweep() : OfficeTest(Data::empty, engine() == Engine::sqlite ? "" : database.location()) {}

  void SetUp() override {
    if (!TestDatabase::available(engine())) GTEST_SKIP() << "needs scripts/with-postgres";
    lay_out();
    // The server copies a database that nobody is connected to.
    if (engine() == Engine::postgres) database.stop();
  }

  virtual void lay_out() { lay_out_for_jobs(office, clerk); }

  void TearDown() override {
    if (engine() == Engine::postgres && TestDatabase::available(engine())) database.start();
  }

  static const Job& job() { return std::get<Job>(GetParam()); }

  /// A copy of the installation as it stands before the job.
  Installation copy_of_the_installation() {
    const fs::path root = copies / std::to_string(++copied);
    fs::copy(office.app_root, root, fs::copy_options::recursive);
    if (engine() == Engine::sqlite) return {root, nullptr};
    std::unique_ptr<TestDatabase> server_copy = database.copied();
    Settings(settings_file(root)).set(setting::s_database, Text(server_copy->location()));
    return {root, std::move(server_copy)};
  }

  /// What the next start finds.
  static State next_start(const fs::path& root) {
    ScriptedClerk clerk;
    Office next(root, clerk);
    EXPECT_EQ(next.store.from<FileNote>().count(), 0);
    EXPECT_EQ(check_store(store_location(root, next.settings)), "ok");
    return {tables_of(next.store), files_of(root)};
  }

  /// Runs the job to its end in this process, and returns its number of points.
  static int run_whole(const fs::path& root) {
    ScriptedClerk clerk;
    clerk.answers.assign(5, Answer::yes);
    Office at(root, clerk);
    at.today = the_day;
    const Counted counted(at.store, [](int) {});
    job().run(at);
    return counted.points();
  }

  /// Whether the job was killed before its point, or that long after it, in a process of its own.
  static bool killed_at(const fs::path& root, int point, std::chrono::milliseconds after = 0ms) {
    return killed_in_child([&] {
      ScriptedClerk clerk;
      clerk.answers.assign(5, Answer::yes);
      Office at(root, clerk);
      at.today = the_day;
      const Counted counted(at.store, [point, after](int now) {
        if (now != point) return;
        if (after == 0ms) raise(SIGKILL);
        std::thread([after] {
          std::this_thread::sleep_for(after);
          raise(SIGKILL);
        }).detach();
      });
      job().run(at);
    });
  }

  static std::vector<int> points_of(int total) {
    std::vector<int> points;
    for (int point = 0; point < total; ++point)
      if (total <= most_points || point * most_points / total != (point + 1) * most_points / total ||
          point == total - 1)
        points.push_back(point);
    return points;
  }

  /// The installation's, so that the backup adds to the archives of the day.
  static Date the_day() { return Date::roc(115, 10, 15); }

  const TempFolder copies;
  int copied = 0;
};

TEST_P(KillSweep, TheNextStartFindsEachTableAndFileBeforeOrAfter) {
  const State before = next_start(copy_of_the_installation().root);
  const Installation whole = copy_of_the_installation();
  const int total = run_whole(whole.root);
  const State after = next_start(whole.root);
  ASSERT_FALSE(changed_between(before.tables, after.tables).empty() && before.files == after.files)
      << "the job changes nothing";

  // What a run after the kill leaves, from the old state or the new.
  State again;
  if (job().rerun) {
    run_whole(whole.root);
    again = next_start(whole.root);
  }
  const bool changes_both =
      !changed_between(before.tables, after.tables).empty() && before.files != after.files;

  const std::vector<int> points = points_of(total);
  for (const int point : points) {
    SCOPED_TRACE(fmt::format("killed before point {} of {}", point, total));
    const Installation killed = copy_of_the_installation();
    ASSERT_TRUE(killed_at(killed.root, point));
    if (killed.database) killed.database->wait_until_unused();
    const State found = next_start(killed.root);
    const bool tables_before = changed_between(before.tables, found.tables).empty();
    EXPECT_TRUE(tables_before || changed_between(after.tables, found.tables).empty())
        << fmt::format("{}", fmt::join(changed_between(after.tables, found.tables), ", "));
    if (changes_both && !job().file_by_file) {
      EXPECT_EQ(found.files == before.files, tables_before) << "the files and the tables went apart";
    }
    if (job().rerun) {
      run_whole(killed.root);
      const State rerun = next_start(killed.root);
      const State& expected = tables_before ? after : again;
      EXPECT_TRUE(changed_between(expected.tables, rerun.tables).empty());
      EXPECT_TRUE(rerun.files == expected.files);
    }
    if (job().file_by_file) {
      EXPECT_EQ(paths_of(found.files), paths_of(after.files));
      for (const auto& [path, bytes] : found.files)
        EXPECT_TRUE(bytes == after.files.at(path) ||
                    (before.files.contains(path) && bytes == before.files.at(path)))
            << path;
    } else {
      EXPECT_TRUE(found.files == before.files || found.files == after.files);
    }
    if (HasFailure()) break;
  }
  RecordProperty("points of the job", total);
  RecordProperty("kill points", std::ssize(points));
}

std::string case_name(const ::testing::TestParamInfo<Case>& each) {
  return std::string(std::get<Job>(each.param).name) +
         (std::get<Engine>(each.param) == Engine::sqlite ? "OnSqlite" : "OnPostgres");
}

INSTANTIATE_TEST_SUITE_P(, KillSweep,
                         ::testing::Combine(::testing::ValuesIn(heaviest_jobs()),
                                            ::testing::Values(Engine::sqlite, Engine::postgres)),
                         case_name);

/// A class added, every registry record changed, and a line that changes them again row by row, each row
/// slowly, for many seconds.
constexpr const char* console_lines[]{
    "INSERT INTO class (cl_no, cl_name) VALUES ('15301199', '機械一戊')",
    "UPDATE studata SET st_entno2 = 'K'",
    "UPDATE studata SET st_entno2 = 'L' WHERE (WITH RECURSIVE n(i) AS (SELECT length(st_no) UNION ALL "
    "SELECT i + 1 FROM n WHERE i < 3000000) SELECT max(i) FROM n) > 0",
};

/// The lines run as 執行 runs them, on a thread of their own.
void run_the_console(Office& office) {
  (void)maintenance::run_command_lines(office, maintenance::command_lines(office.store), [] { return true; });
}

/// The console's lines, on PostgreSQL as a role of their own.
class ConsoleKillSweep : public KillSweep {
 protected:
  void lay_out() override {
    KillSweep::lay_out();
    store.from<Command>().remove();
    for (const char* line : console_lines) store.insert(Command{.fld = line});
    if (engine() == Engine::sqlite) return;
    const std::string role = database.make_role("console");
    store.grant_commands(role);
    office.settings.set(maintenance::s_console_role, Text(role));
  }

  /// The guards of a run on SQLite are triggers of its own connection, which none finds in the file after it.
  static std::int64_t guards_in(const fs::path& root) {
    std::int64_t found = -1;
    open_sqlite(store_location(root, Settings(settings_file(root))), Store::Mode::read_only)
        ->read(
            {.sql =
                 "SELECT count(*) FROM sqlite_schema WHERE type = 'trigger' AND name LIKE 'ostrel_guard%'"},
            [&](const Cells& row) { found = row.whole(0); });
    return found;
  }
};

TEST_P(ConsoleKillSweep, AKilledRunLeavesTheStoreAsItWasAndTheNextRunWritesAndReads) {
  const State before = next_start(copy_of_the_installation().root);
  // Before each line's write, and inside the last line, once it has changed some of its rows.
  std::vector<std::pair<int, std::chrono::milliseconds>> kills;
  for (int line = 0; line < std::ssize(console_lines); ++line) kills.emplace_back(line, 0ms);
  kills.emplace_back(std::ssize(console_lines) - 1, 1500ms);
  for (const auto& [point, after] : kills) {
    SCOPED_TRACE(fmt::format("killed {} ms after point {}", after.count(), point));
    const Installation killed = copy_of_the_installation();
    ASSERT_TRUE(killed_at(killed.root, point, after)) << "the lines ended before the kill";
    if (killed.database) killed.database->wait_until_unused();
    const State found = next_start(killed.root);
    EXPECT_THAT(changed_between(before.tables, found.tables), ::testing::IsEmpty());
    EXPECT_TRUE(found.files == before.files);
    if (engine() == Engine::sqlite) {
      EXPECT_EQ(guards_in(killed.root), 0);
    }

    ScriptedClerk clerk;
    Office next(killed.root, clerk);
    const CommandLine again[]{{1, console_lines[0]},
                              {2, console_lines[1]},
                              {3, "SELECT cl_name FROM class WHERE cl_no = '15301199'"}};
    const int records = next.store.from<Studata>().count();
    const std::vector<CommandRows> results = maintenance::run_command_lines(next, again, [] { return true; });
    EXPECT_EQ(
        maintenance::command_report(results),
        fmt::format("命令執行完畢\n第 1 行：異動 1 筆資料\n第 2 行：異動 {} 筆資料\n第 3 行：查到 1 筆資料",
                    records));
    EXPECT_EQ(results.at(2).rows, std::vector<std::vector<std::string>>{{"機械一戊"}});
    EXPECT_EQ(next.store.where(&Studata::st_entno2, "K").count(), records);
    if (HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(, ConsoleKillSweep,
                         ::testing::Combine(::testing::Values(Job{"Console", run_the_console}),
                                            ::testing::Values(Engine::sqlite, Engine::postgres)),
                         case_name);

}  // namespace
}  // namespace ostrel::testing
