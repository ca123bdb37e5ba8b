// The heaviest jobs, each killed before one of its writes to the store or steps on the disk, on both engines:
// the next start finds the tables and the files as they were before the job or as it leaves them, and a
// sound store. On PostgreSQL the server sees the connection drop and rolls back what the job left undone.
#include <csignal>

#include "platform/files/dbf.h"
#include "platform/files/replace.h"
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
    lay_out_for_jobs(office, clerk);
    // The server copies a database that nobody is connected to.
    if (engine() == Engine::postgres) database.stop();
  }

  void TearDown() override {
    if (engine() == Engine::postgres) database.start();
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

  /// Whether the job was killed before its point, in a process of its own.
  static bool killed_at(const fs::path& root, int point) {
    return killed_in_child([&] {
      ScriptedClerk clerk;
      clerk.answers.assign(5, Answer::yes);
      Office at(root, clerk);
      at.today = the_day;
      const Counted counted(at.store, [point](int now) {
        if (now == point) raise(SIGKILL);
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

INSTANTIATE_TEST_SUITE_P(, KillSweep,
                         ::testing::Combine(::testing::ValuesIn(heaviest_jobs()),
                                            ::testing::Values(Engine::sqlite, Engine::postgres)),
                         [](const auto& each) {
                           return std::string(std::get<Job>(each.param).name) +
                                  (std::get<Engine>(each.param) == Engine::sqlite ? "OnSqlite"
                                                                                  : "OnPostgres");
                         });

}  // namespace
}  // namespace ostrel::testing
