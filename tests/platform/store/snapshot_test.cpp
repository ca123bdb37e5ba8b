/*
 * Checks that a snapshot keeps showing the rows committed when it was taken, and that a backup is
 * a complete file of its own. Most cases run on both engines through the shared fixture, whose
 * store is written to while the snapshot is read through snapshot.store(). Where stray files
 * matter, OwnTemporaryFolder redirects TMPDIR first, so that whatever a snapshot leaves there can
 * be counted while it lives and after it has gone.
 */
#include "platform/store/snapshot.h"

#include <fstream>
#include <set>

#include <sys/stat.h>

#include "platform/store/backup.h"
#include "tests/platform/store/store_fixture.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
namespace fs = std::filesystem;

/// Temporary files go to a folder of the test's own while it lives.
class OwnTemporaryFolder {
 public:
  // The text of TMPDIR is copied before setenv replaces it, as getenv's pointer may not outlive
  // that call. A TMPDIR set to nothing is treated as one that was not set.
  OwnTemporaryFolder() : usual_(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "") {
    ::setenv("TMPDIR", folder_.path().c_str(), 1);
  }
  // Runs before folder_ is destroyed, so TMPDIR stops naming the folder while it still exists.
  ~OwnTemporaryFolder() { usual_.empty() ? ::unsetenv("TMPDIR") : ::setenv("TMPDIR", usual_.c_str(), 1); }

  std::vector<fs::path> files() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder_.path())) files.push_back(entry.path());
    return files;
  }

 private:
  TempFolder folder_;
  std::string usual_;
};

ON_BOTH_ENGINES(Snapshots);

TEST_P(Snapshots, StandStillWhileOthersWriteWithoutWaitingOrACopy) {
  store->insert(pupil("a"));
  const OwnTemporaryFolder temporary;
  {
    // The inner scope ends the snapshot before the last check, which looks for files left behind.
    Snapshot snapshot(*store);
    const std::unique_ptr<Store> other = open();
    const auto started = std::chrono::steady_clock::now();
    other->insert(pupil("b"));
    other->where(&Pupil::code, "a").set(&Pupil::name, "改過");
    store->insert(pupil("c"));
    // The snapshot lives on past these writes, so a writer that had to wait for it would hang in
    // this single thread until some timeout and miss the limit.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));

    EXPECT_THAT(codes(snapshot.store().from<Pupil>()), ElementsAre("a"));
    // The other connection has already renamed this row; the empty name shows that changed rows
    // stand still as well as new ones.
    EXPECT_EQ(snapshot.store().from<Pupil>().all().at(0).name, "");
    EXPECT_THROW(snapshot.store().insert(pupil("d")), Failure);
    EXPECT_THAT(codes(everyone()), ElementsAre("a", "b", "c"));
    EXPECT_TRUE(temporary.files().empty());
  }
  EXPECT_TRUE(temporary.files().empty());
}

TEST_P(Snapshots, CanBeTakenWithinATransactionAndSeeWhatIsCommitted) {
  store->insert(pupil("a"));
  // From here on the name hides the fixture's open(). The transaction stays uncommitted to the end
  // of the test, so "b" must not show even in a snapshot of the same store.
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

  IntegrityCheck sound(file);
  EXPECT_NO_THROW(sound.verdict());
  std::string bytes = bytes_of(file);
  // Damages one byte in seven but leaves the first 4096 alone, so the file still starts with a
  // whole SQLite header and the check has to find the harm further in.
  for (std::size_t at = 4096; at < bytes.size(); at += 7) bytes[at] = '\x5a';
  write_bytes(file, bytes);
  EXPECT_THROW(check_integrity(file), Failure);
  IntegrityCheck damaged(file);
  EXPECT_THROW(damaged.verdict([] { return true; }), Failure);
}

TEST_P(Snapshots, ALongTableReadInPiecesGivesEveryRowOnceAndTheNextReadFollows) {
  // The recursion adds rows while i < 12001, so it ends with 1 to 12001, used both as id and as
  // order.
  database->execute(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12001)
                       INSERT INTO "table" (id, code, "order") SELECT i, 'x', i FROM n)");
  Snapshot snapshot(*store);
  const auto orders = [&] {
    std::set<int> seen;
    snapshot.store().scan_in_pieces({.schema = &schema_of<Pupil>()}, [&](const Record& row) {
      // The cast holds because the scan was given Pupil's schema.
      seen.insert(static_cast<const Pupil&>(row).order);
    });
    return seen;
  };
  const std::set<int> seen = orders();
  EXPECT_EQ(seen.size(), 12001U);
  EXPECT_EQ(*seen.rbegin(), 12001);
  // A callback that throws breaks the scan off midway; the same snapshot must then still read from
  // the first row to the last.
  EXPECT_THROW(snapshot.store().scan_in_pieces({.schema = &schema_of<Pupil>()},
                                               [](const Record&) { throw Failure("stopped"); }),
               Failure);
  EXPECT_EQ(orders().size(), 12001U);
}

TEST_P(Snapshots, ABackupIsOneFileThatReadsWhereItLies) {
  store->insert(pupil("a"));
  const TempFolder folder;
  const fs::path copy = folder / "copy.db";
  back_up_store(*store, copy);
  // This Store is a temporary, closed at the end of the statement and so before the folder is
  // counted below.
  EXPECT_THAT(codes(Store(copy.string(), pupils(), Store::Mode::read_only).from<Pupil>()), ElementsAre("a"));

  // The file format's bytes 18 and 19: 1 for a rollback journal, 2 for a write-ahead log.
  std::ifstream header(copy, std::ios::binary);
  header.seekg(18);
  EXPECT_EQ(header.get(), 1);
  EXPECT_EQ(header.get(), 1);
  EXPECT_THAT(std::vector(fs::directory_iterator(folder.path()), fs::directory_iterator()),
              ::testing::SizeIs(1));
}

TEST(SnapshotInMemory, IsAPrivateCopyThatGoesWithIt) {
  Store store(":memory:", pupils());
  store.insert(pupil("a"));
  const OwnTemporaryFolder temporary;
  {
    Snapshot snapshot(store);
    store.insert(pupil("b"));
    EXPECT_THAT(codes(snapshot.store().from<Pupil>()), ElementsAre("a"));
    ASSERT_EQ(temporary.files().size(), 1u);
    struct stat status {};
    ASSERT_EQ(::stat(temporary.files().front().c_str(), &status), 0);
    // The mask strips the file type from the mode; what remains must let the owner alone read and
    // write.
    EXPECT_EQ(status.st_mode & 0777, 0600);
  }
  EXPECT_TRUE(temporary.files().empty());
}

}  // namespace
}  // namespace ostrel::testing
