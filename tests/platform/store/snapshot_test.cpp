#include "platform/store/snapshot.h"

#include <sys/stat.h>

#include "platform/store/backup.h"
#include "tests/platform/store/store_fixture.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

ON_BOTH_ENGINES(Snapshots);

TEST_P(Snapshots, StandStillWhileOthersWriteAndLeaveNothingBehind) {
  store->insert(pupil("a"));
  const TempFolder temporary;
  const std::string usual = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
  ::setenv("TMPDIR", temporary.path().c_str(), 1);
  std::filesystem::path copy;
  {
    Snapshot snapshot(*store);
    const std::unique_ptr<Store> other = open();
    other->insert(pupil("b"));
    other->where(&Pupil::code, "a").set(&Pupil::name, "改過");

    EXPECT_THAT(codes(snapshot.store().from<Pupil>()), ElementsAre("a"));
    EXPECT_EQ(snapshot.store().from<Pupil>().all().at(0).name, "");
    EXPECT_THROW(snapshot.store().insert(pupil("c")), Failure);
    EXPECT_THAT(codes(everyone()), ElementsAre("a", "b"));
    for (const auto& entry : std::filesystem::directory_iterator(temporary.path())) copy = entry.path();
    EXPECT_EQ(copy.empty(), on_postgres());
    struct stat status {};
    if (!copy.empty() && ::stat(copy.c_str(), &status) == 0) {
      EXPECT_EQ(status.st_mode & 0777, 0600);
    }
  }
  EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
  usual.empty() ? ::unsetenv("TMPDIR") : ::setenv("TMPDIR", usual.c_str(), 1);
}

TEST_P(Snapshots, CanBeTakenWithinATransactionAndSeeWhatIsCommitted) {
  store->insert(pupil("a"));
  const Transaction open(*store);
  store->insert(pupil("b"));
  Snapshot snapshot(*store);
  EXPECT_THAT(codes(snapshot.store().from<Pupil>()), ElementsAre("a"));
}

TEST_P(Snapshots, ABackupIsAnSqliteFileOfWhatWasCommittedAndADamagedOneFailsItsCheck) {
  store->insert(pupil("a", "王"));
  const Transaction open(*store);
  store->insert(pupil("b"));
  const TempFolder folder;
  const auto file = folder / "copy.db";
  back_up_store(*store, file);
  {
    Store copy(file.string(), pupils(), Store::Mode::read_only);
    EXPECT_THAT(codes(copy.from<Pupil>()), ElementsAre("a"));
  }

  std::string bytes = bytes_of(file);
  for (std::size_t at = 4096; at < bytes.size(); at += 7) bytes[at] = '\x5a';
  write_bytes(file, bytes);
  EXPECT_THROW(check_integrity(file), Failure);
}

}  // namespace
}  // namespace ostrel::testing
