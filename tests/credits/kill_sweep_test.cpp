#include <csignal>

#include "credits/graduation.h"
#include "credits/ntg_compare.h"
#include "platform/files/replace.h"
#include "tests/credits/credits_test.h"
#include "tests/support/killed.h"

namespace ostrel::credits {
namespace {

namespace fs = std::filesystem;

/// On a store in a file, which another process can open.
class OnFile : public testing::OfficeTest {
 protected:
  OnFile() : OfficeTest(testing::Data::empty, "") {}
};

/// What a run finds of the last one.
struct Outcome {
  std::string file;  ///< what the file says
  Text flag;         ///< of the student
  friend bool operator==(const Outcome&, const Outcome&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    return out << outcome.file << " / " << outcome.flag.str();
  }
};

/// Each run starts from a copy of the installation as it now is, and is killed before its n-th write to the
/// store or step on the disk, until a run ends by itself.
class KillSweep : public WithClass<OnFile> {
 protected:
  using Work = std::function<void(Office&)>;
  using Look = std::function<Outcome(Office&)>;

  /// Returns the number of points that the work was killed at.
  int sweep(const Work& work, const Look& look, const Outcome& old, const Outcome& renewed) {
    int point = 0;
    for (;; ++point) {
      SCOPED_TRACE(point);
      const testing::TempFolder copy;
      fs::copy(office.app_root, copy / "ostrel", fs::copy_options::recursive);
      const bool killed = killed_at(copy / "ostrel", point, work);

      testing::ScriptedClerk next_clerk;
      Office next_start(copy / "ostrel", next_clerk);
      const Outcome found = look(next_start);
      if (!killed) {
        EXPECT_EQ(found, renewed);
      }
      EXPECT_TRUE(found == old || found == renewed) << found;
      EXPECT_EQ(next_start.store.from<FileNote>().count(), 0);
      for (const auto& entry : fs::recursive_directory_iterator(copy / "ostrel"))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
      if (!killed) return point;
    }
  }

  Text flag_of(Office& at) { return at.store.from<Studata>().with_ids({student.id}).first()->st_ntg; }

  Studata student = add_student(1, "王小明");

 private:
  static bool killed_at(const fs::path& root, int point, const Work& work) {
    return testing::killed_in_child([&] {
      testing::ScriptedClerk clerk;
      for (int answer = 0; answer < 5; ++answer) clerk.will_say_yes();
      Office office(root, clerk);
      int steps = 0;
      const auto count = [&] {
        if (steps++ == point) raise(SIGKILL);
      };
      office.store.before_write = [&](const std::string&) { count(); };
      StagedFile::before_step = [&](std::string_view) { count(); };
      work(office);
    });
  }
};

TEST_F(KillSweep, TheFailedCreditRunKeepsItsFileAndItsFlagsTogether) {
  const FailedRunOptions run{.stem = usual_stem(office), .to_workbook = false};
  clerk.will_say_yes();
  ntg_compare(office, {home}, run, {});
  add(Grasco{.cr_no = "301A1", .cr_name = "國文", .cr_wt1 = "03/", .cr_mlslt = 1, .cl_no = home.cl_no});

  const auto look = [&](Office& at) {
    std::string listed;
    for (const Ntgsco& row : read_dbf<Ntgsco>(failed_credit_file(at, run.stem)))
      listed += row.st_no.str() + " " + row.cr_no.str();
    return Outcome{listed, flag_of(at)};
  };
  const int points =
      sweep([&](Office& at) { ntg_compare(at, {home}, run, {}); }, look, {"", ""}, {"310001 301A1", "1"});
  EXPECT_GE(points, 7);
}

TEST_F(KillSweep, TheGraduationJudgementKeepsItsListAndItsFlagsTogether) {
  add(Stusco{.d_no = student.st_no, .d_clano = "301A1", .d_mslt = "1", .d_wt1 = "06/", .d_scou1 = " 59"});
  judge_graduation(office, {&home, 1}, {});
  store.from<Stusco>().set(&Stusco::d_scou1, " 60");

  const auto look = [&](Office& at) {
    const Workbook list = read_workbook(at.app_root / "115gralst.xlsx");
    return Outcome{list.sheet().text(2, 11).str(), flag_of(at)};
  };
  const int points = sweep(
      [&](Office& at) {
        judge_graduation(at, {&home, 1}, {});
      },
      look, {"必修學分數未達標準", ""}, {"核准畢業", "2"});
  EXPECT_GE(points, 6);
}

}  // namespace
}  // namespace ostrel::credits
