// The heaviest jobs, each killed before one of its writes to the store or steps on the disk: the next start
// finds the tables and the files as they were before the job or as it leaves them, and a sound store.
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/dbf.h"
#include "platform/files/replace.h"
#include "school/installation.h"
#include "tests/app/sample_jobs.h"
#include "tests/support/store_check.h"

namespace ostrel::testing {
namespace {

namespace fs = std::filesystem;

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

class KillSweep : public OfficeTest, public ::testing::WithParamInterface<Job> {
 protected:
  /// On a store in the installation's folder, which another process can open.
  KillSweep() : OfficeTest(Data::empty, "") {}

  void SetUp() override { lay_out_for_jobs(office, clerk); }

  /// A copy of the installation as it stands before the job.
  fs::path copy_of_the_installation() {
    const fs::path root = copies / std::to_string(++copied);
    fs::copy(office.app_root, root, fs::copy_options::recursive);
    return root;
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
    const Counted counted(at.store, [](int) {});
    GetParam().run(at);
    return counted.points();
  }

  /// Whether the job was killed before its point, in a process of its own.
  static bool killed_at(const fs::path& root, int point) {
    const pid_t child = fork();
    if (child == 0) {
      ScriptedClerk clerk;
      clerk.answers.assign(5, Answer::yes);
      Office at(root, clerk);
      const Counted counted(at.store, [point](int now) {
        if (now == point) raise(SIGKILL);
      });
      try {
        GetParam().run(at);
      } catch (...) {
        _exit(2);
      }
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the run failed");
    return false;
  }

  static std::vector<int> points_of(int total) {
    std::vector<int> points;
    for (int point = 0; point < total; ++point)
      if (total <= most_points || point * most_points / total != (point + 1) * most_points / total ||
          point == total - 1)
        points.push_back(point);
    return points;
  }

  const TempFolder copies;
  int copied = 0;
};

TEST_P(KillSweep, TheNextStartFindsEachTableAndFileBeforeOrAfter) {
  const State before = next_start(copy_of_the_installation());
  const fs::path whole = copy_of_the_installation();
  const int total = run_whole(whole);
  const State after = next_start(whole);
  ASSERT_FALSE(changed_between(before.tables, after.tables).empty() && before.files == after.files)
      << "the job changes nothing";

  const std::vector<int> points = points_of(total);
  for (const int point : points) {
    SCOPED_TRACE(fmt::format("killed before point {} of {}", point, total));
    const fs::path root = copy_of_the_installation();
    ASSERT_TRUE(killed_at(root, point));
    const State found = next_start(root);
    const bool tables_before = changed_between(before.tables, found.tables).empty();
    EXPECT_TRUE(tables_before || changed_between(after.tables, found.tables).empty())
        << fmt::format("{}", fmt::join(changed_between(after.tables, found.tables), ", "));
    if (GetParam().file_by_file) {
      EXPECT_EQ(paths_of(found.files), paths_of(after.files));
      for (const auto& [path, bytes] : found.files)
        EXPECT_TRUE(bytes == after.files.at(path) ||
                    (before.files.contains(path) && bytes == before.files.at(path)))
            << path;
    } else {
      EXPECT_TRUE(found.files == before.files || found.files == after.files);
    }
    fs::remove_all(root);
    if (HasFailure()) break;
  }
  RecordProperty("kill points", std::ssize(points));
}

INSTANTIATE_TEST_SUITE_P(, KillSweep, ::testing::ValuesIn(heaviest_jobs()),
                         [](const auto& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace ostrel::testing
