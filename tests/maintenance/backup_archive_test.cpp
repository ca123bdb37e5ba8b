/*
 * Writes the office's data into ZIP archives and reads them back with Python, unzip and a restored
 * installation, so the result does not rest on the program's own reader. A run stages a copy of
 * the store in the data folder and the new archive beside its target; the tests stop, starve or
 * refuse such runs and then look for leftovers and for changes to the old archive. BackupTest
 * repeats its case on SQLite and PostgreSQL, while the other fixtures need a server or a store
 * file. Tests of shared rights change groups and act as other users.
 */
#include "maintenance/backup_archive.h"

#include <algorithm>
#include <random>
#include <set>

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "platform/store/backup.h"
#include "school/installation.h"
#include "school/tables.h"
#include "tests/support/as_user.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"
#include "tests/support/test_database.h"

namespace ostrel::maintenance {
namespace {

namespace fs = std::filesystem;
using testing::TestDatabase;
using Engine = TestDatabase::Engine;

// Gives the raw status of std::system, which is 0 just when the command ran and ended with 0;
// callers compare it with 0 and nothing else.
int run(const std::string& command) {
  return std::system(command.c_str());
}

/// Checks the archive with Python's own reader: its members, each deflated, and the store's integrity and
/// classes. Extracts it into `into`.
int python_check(const fs::path& archive, const fs::path& into, const std::string& members,
                 const std::string& classes) {
  // The script stays beside the archive, so a test that counts the files in that folder has to do
  // without this check. members and classes are pasted in as Python lists, and members must be
  // sorted because the names are.
  const fs::path script = archive.parent_path() / "check.py";
  testing::write_bytes(script, fmt::format(R"(
import sqlite3, sys, zipfile
archive = zipfile.ZipFile(sys.argv[1])
assert archive.testzip() is None
names = sorted(archive.namelist())
assert names == {}, names
assert all(member.compress_type == zipfile.ZIP_DEFLATED for member in archive.infolist())
archive.extract('data/ostrel.db', sys.argv[2])
store = sqlite3.connect(sys.argv[2] + '/data/ostrel.db')
assert store.execute('PRAGMA integrity_check').fetchone()[0] == 'ok'
classes = [row[0] for row in store.execute('SELECT cl_no FROM class ORDER BY id')]
assert classes == {}, classes
)",
                                           members, classes));
  return run(
      fmt::format("/usr/bin/python3 '{}' '{}' '{}'", script.string(), archive.string(), into.string()));
}

/// A base of its own, so that the database is there before the office opens it.
struct OnEngine : ::testing::WithParamInterface<Engine> {
  // Falls back to SQLite when the server is missing, so that the fixture can still be built and
  // SetUp gets its chance to skip the test.
  TestDatabase database{TestDatabase::available(GetParam()) ? GetParam() : Engine::sqlite};
};

class BackupTest : public OnEngine, public testing::OfficeTest {
 protected:
  /// SQLite in the data folder, as an installation keeps it.
  BackupTest() : OfficeTest(testing::Data::empty, GetParam() == Engine::sqlite ? "" : database.location()) {}

  void SetUp() override {
    if (!TestDatabase::available(GetParam())) GTEST_SKIP() << "needs scripts/with-postgres";
  }

  std::string live_location() const {
    return GetParam() == Engine::sqlite ? path_text(data() / "ostrel.db") : database.location();
  }
  fs::path data() const { return office.app_root / "data"; }
  // Written DATA although the folder is data, so these backups also depend on the source being
  // found in another case.
  std::string all_of_data() const { return path_text(office.app_root / "DATA") + "/*.*"; }
};

TEST_P(BackupTest, TakenWhileAnotherPcWritesItHoldsWhatWasCommittedAndRestoresAnInstallation) {
  add(Class{.cl_no = "15301111", .cl_name = "機械一1"});
  testing::write_bytes(data() / "ntgsco.dbf", "failed credits");
  testing::write_bytes(data() / "upload" / "15bst.txt", "upload");
  Store other_pc(live_location(), catalog());
  const Hold held = other_pc.hold("class", Access::shared);
  // The insert below stays uncommitted while the backup runs. The backup must neither wait for it
  // nor pack it, so 15301112 is missing from the expected classes although it is committed before
  // the archive is read.
  Transaction writing(other_pc);
  other_pc.insert(Class{.cl_no = "15301112"});

  const fs::path archive = day_archive(office, "KTBAK");
  EXPECT_EQ(archive, office.app_root / "KTBAK" / "1151015.zip");
  back_up_data(office, all_of_data(), archive);
  writing.commit();

  ASSERT_EQ(run(fmt::format("/usr/bin/unzip -tq '{}' > /dev/null", archive.string())), 0);
  EXPECT_EQ(python_check(archive, folder / "check",
                         "['data/ntgsco.dbf', 'data/ostrel.db', 'data/upload/15bst.txt']", "['15301111']"),
            0);

  // As `ostrel admin init` leaves a new installation.
  const testing::TempFolder installation;
  lay_out_installation(installation.path());
  // Creates the empty store that a new installation has, so the unzip below must overwrite a file
  // that is there, hence its -o.
  const std::string restored_file = path_text(installation / "data" / "ostrel.db");
  (void)Store(restored_file, catalog());
  ASSERT_EQ(
      run(fmt::format("cd '{}' && /usr/bin/unzip -oq '{}'", installation.path().string(), archive.string())),
      0);
  testing::ScriptedClerk restored_clerk;
  Office restored(installation.path(), restored_clerk);
  const std::vector<Class> classes = restored.store.from<Class>().all();
  // Stops here on a wrong count, since the next line reads the first element.
  ASSERT_EQ(classes.size(), 1);
  EXPECT_EQ(classes[0].cl_name, "機械一1");
  EXPECT_EQ(testing::bytes_of(installation / "data" / "upload" / "15bst.txt"), "upload");
}

/// What only a server does.
class BackupOnServerTest : public BackupTest {};

TEST_P(BackupOnServerTest, AConnectionLostWhileTheSnapshotIsReadIsToldAndLeavesTheArchiveAsItWas) {
  add(Class{.cl_no = "15301111"});
  const fs::path archive = day_archive(office, "KTBAK");
  back_up_data(office, all_of_data(), archive);
  const std::string before = testing::bytes_of(archive);
  // Changes the store, so that a second backup which went through would not leave the same bytes
  // behind.
  add(Class{.cl_no = "15301112"});
  int statements = 0;
  store.on_statement = [&](const Statement&) {
    // The server goes down at the third statement, when the backup has already begun to talk to
    // it.
    if (++statements == 3) database.stop();
  };

  // Either message may come, depending on whether the loss shows in a running statement or in an
  // attempt to connect again.
  EXPECT_THAT([&] { back_up_data(office, all_of_data(), archive); },
              ::testing::ThrowsMessage<Failure>(::testing::AnyOf(
                  ::testing::HasSubstr("連線已中斷"), ::testing::HasSubstr("無法連上資料庫伺服器"))));
  // The hook refers to the local counter and would stop the server again, so it is taken off
  // before the restart.
  store.on_statement = {};
  database.start();
  // Compared inside EXPECT_TRUE, so that a failure does not print two whole archives.
  EXPECT_TRUE(testing::bytes_of(archive) == before);
  // One entry means that the archive is there and no staged file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(archive.parent_path()), fs::directory_iterator()), 1);
}

TEST_P(BackupOnServerTest, WithNoStoreFileTheArchiveTakesTheDataFoldersGroupAndNeverItsOthersRights) {
  const fs::path archive = day_archive(office, "KTBAK");
  // A user id of -1 leaves the owner as it is and changes the group alone.
  ASSERT_EQ(chown(data().c_str(), static_cast<uid_t>(-1), testing::office_group), 0);
  for (const mode_t folder : {02770u, 02755u, 0700u}) {
    ASSERT_EQ(chmod(data().c_str(), folder), 0);
    back_up_data(office, all_of_data(), archive);
    struct stat status {};
    ASSERT_EQ(stat(archive.c_str(), &status), 0);
    // The mask keeps reading and writing for owner and group: 02770 gives 0660, 02755 gives 0640
    // and 0700 gives 0600. From the second round on an archive exists already, and it must take
    // the new rights instead of keeping its old ones.
    EXPECT_EQ(status.st_mode & 07777, folder & 0660) << fmt::format("{:o}", folder);
    EXPECT_EQ(status.st_gid, testing::office_group);
  }
}

INSTANTIATE_TEST_SUITE_P(, BackupTest, ::testing::Values(Engine::sqlite, Engine::postgres),
                         [](const auto& test) {
                           return test.param == Engine::sqlite ? "Sqlite" : "Postgres";
                         });
// Postgres alone, as these tests stop the server or need a store that has no file. The inherited
// SetUp skips them where there is none.
INSTANTIATE_TEST_SUITE_P(, BackupOnServerTest, ::testing::Values(Engine::postgres),
                         [](const auto&) { return "Postgres"; });

class BackupOnFileTest : public testing::OfficeTest {
 protected:
  BackupOnFileTest() : OfficeTest(testing::Data::empty, "") {}

  fs::path data() const { return office.app_root / "data"; }
  std::string all_of_data() const { return path_text(data()) + "/*.*"; }
  // A fixed name in place of day_archive(), so these tests do not depend on the day. The folder is
  // not made here; a run creates it when it is missing.
  fs::path archive = folder / "KTBAK" / "1151015.zip";
};

TEST_F(BackupOnFileTest, ASecondRunOfTheDayReplacesItsMembersAndKeepsTheOthers) {
  fs::create_directories(archive.parent_path());
  // The earlier archive comes from Python and holds one member that the run must replace and one
  // that it knows nothing of.
  testing::write_bytes(folder / "old.py", fmt::format(R"(
import zipfile
with zipfile.ZipFile('{}', 'w') as archive:
    archive.writestr('data/ostrel.db', 'an older copy')
    archive.writestr('notes.txt', 'kept')
)",
                                                      archive.string()));
  ASSERT_EQ(run(fmt::format("/usr/bin/python3 '{}'", (folder / "old.py").string())), 0);
  add(Class{.cl_no = "15301111"});

  back_up_data(office, all_of_data(), archive);

  // A ZIP file may list one name twice. Comparing the whole sorted list therefore also shows that
  // the older copy is gone, not merely followed by a newer one.
  testing::write_bytes(folder / "read.py", fmt::format(R"(
import zipfile
archive = zipfile.ZipFile('{}')
assert sorted(archive.namelist()) == ['data/ostrel.db', 'notes.txt'], archive.namelist()
assert archive.read('notes.txt') == b'kept'
assert archive.read('data/ostrel.db').startswith(b'SQLite format 3')
)",
                                                       archive.string()));
  EXPECT_EQ(run(fmt::format("/usr/bin/python3 '{}'", (folder / "read.py").string())), 0);
}

TEST_F(BackupOnFileTest, ASecondRunOfTheDayDeflatesAsAFirstOneDoes) {
  // Many similar rows make a store that shrinks a lot, so a member packed without compression
  // would be far over the limit of one percent.
  for (int row = 0; row < 2000; ++row)
    add(Class{.cl_no = Text(fmt::format("{:08}", row)), .cl_name = "機械"});
  back_up_data(office, all_of_data(), archive);
  back_up_data(office, all_of_data(), archive);
  const fs::path first = archive.parent_path() / "first.zip";
  // A new archive of the same data gives the size to compare with; the one before it was written
  // over an existing archive.
  back_up_data(office, all_of_data(), first);
  testing::write_bytes(folder / "sizes.py", fmt::format(R"(
import zipfile
again, first = (zipfile.ZipFile(name).getinfo('data/ostrel.db') for name in ('{}', '{}'))
assert abs(again.compress_size - first.compress_size) <= first.compress_size // 100, (again, first)
)",
                                                        archive.string(), first.string()));
  EXPECT_EQ(run(fmt::format("/usr/bin/python3 '{}'", (folder / "sizes.py").string())), 0);
}

TEST_F(BackupOnFileTest, AnArchiveThatCannotBeWrittenLeavesNoneAndTheOldOneAsItWas) {
  // A plain file where the archive's folder should be, so creating that folder must fail.
  testing::write_bytes(folder / "a_file", "");
  EXPECT_THAT([&] { back_up_data(office, all_of_data(), folder / "a_file" / "x.zip"); },
              testing::FailsSaying(fmt::format("無法建立資料夾 {}：", path_text(folder / "a_file"))));
  fs::create_directories(folder / "KTBAK" / "a_folder");
  EXPECT_THAT([&] { back_up_data(office, all_of_data(), folder / "KTBAK" / "a_folder"); },
              testing::FailsSaying(fmt::format("無法寫入檔案 {}：這是資料夾，不是檔案",
                                               path_text(folder / "KTBAK" / "a_folder"))));
  // Taken away again because the folder is listed below and may hold nothing but the archive.
  fs::remove(folder / "KTBAK" / "a_folder");

  back_up_data(office, all_of_data(), archive);
  const std::string before = testing::bytes_of(archive);
  // Measures the store as a backup copies it, so that the disk sizes below fit whatever the store
  // has grown to.
  copy_into_file(store, folder / "copy.db");
  const auto store_size = static_cast<std::size_t>(fs::file_size(folder / "copy.db"));
  // Random bytes hardly compress, so the new archive needs more than store_size + 200,000 bytes.
  // The fixed seed makes each run of the test use the same ones.
  std::mt19937 random(7);
  std::string noise(store_size + 200'000, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  testing::write_bytes(data() / "noise.bin", noise);
  {
    // Leaves room for the staged copy of the store and 64 KiB more, but not for an archive with
    // the noise in it, so it is the archive that runs out of space.
    const testing::SmallDisk small(store_size + 65'536);
    EXPECT_THAT([&] { back_up_data(office, all_of_data(), archive); },
                testing::FailsSaying(fmt::format("無法寫入檔案 {}：磁碟空間不足", path_text(archive))));
  }
  {
    // Too small for the copy of the store that is packed.
    const testing::SmallDisk small(store_size / 2);
    // The staged name has a part that changes with each run, so the message is checked in two
    // calls: up to that part here, and from .tmp onwards in the next.
    EXPECT_THAT([&] { back_up_data(office, all_of_data(), archive); },
                testing::FailsSaying(fmt::format("：無法寫入檔案 {}/ostrel-backup.db.", path_text(data()))));
    EXPECT_THAT([&] { back_up_data(office, all_of_data(), archive); },
                testing::FailsSaying("tmp：磁碟空間不足"));
  }
  EXPECT_TRUE(testing::bytes_of(archive) == before);
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(archive.parent_path())) left.push_back(entry.path());
  EXPECT_THAT(left, ::testing::ElementsAre(archive));

  // A file that is not a ZIP cannot be added to. It must be refused and kept, not replaced.
  testing::write_bytes(archive, "no archive");
  EXPECT_THAT([&] { back_up_data(office, all_of_data(), archive); }, testing::FailsSaying("1151015.zip"));
  EXPECT_EQ(testing::bytes_of(archive), "no archive");
}

TEST_F(BackupOnFileTest, ARunRemovesTheStagedCopiesThatAStoppedRunLeftAndKeepsOtherFiles) {
  // A staged file is named after its archive, then 16 hexadecimal digits and .tmp. The first of
  // the others belongs to another day's archive and the second has a word in place of the digits,
  // so neither may go.
  const fs::path left = archive.parent_path() / "1151015.zip.0123456789abcdef.tmp";
  const fs::path others[]{archive.parent_path() / "1151014.zip.0123456789abcdef.tmp",
                          archive.parent_path() / "1151015.zip.notes.tmp"};
  for (const fs::path& file : {left, others[0], others[1]}) testing::write_bytes(file, "PK");

  back_up_data(office, all_of_data(), archive);

  std::set<fs::path> found;
  for (const auto& entry : fs::directory_iterator(archive.parent_path())) found.insert(entry.path());
  EXPECT_EQ(found, (std::set<fs::path>{archive, others[0], others[1]}));
}

TEST_F(BackupOnFileTest, ARunThatIsStoppedLeavesTheEarlierArchiveAndNothingElse) {
  back_up_data(office, all_of_data(), archive);
  const std::string before = testing::bytes_of(archive);
  add(Class{.cl_no = "15301111"});
  const auto staged_files = [&] {
    int found = 0;
    // Looks in both folders, since the copy of the store is staged in data and the archive in its
    // own folder.
    for (const fs::path& in : {archive.parent_path(), data()})
      for (const auto& entry : fs::directory_iterator(in)) found += entry.path().extension() == ".tmp";
    return found;
  };
  // Before the work, while it deflates, and while it writes the archive.
  for (const double stop_at : {0.0, 0.5, 0.97}) {
    SCOPED_TRACE(stop_at);
    // The run stops when the callback returns false. With a limit of 0.0 that is its first call,
    // as no share is below 0.
    EXPECT_THROW(back_up_data(office, all_of_data(), archive, [&](double done) { return done < stop_at; }),
                 Cancelled);
    EXPECT_EQ(testing::bytes_of(archive), before);
    EXPECT_EQ(staged_files(), 0);
  }
  std::vector<double> told;
  back_up_data(office, all_of_data(), archive, [&](double done) {
    told.push_back(done);
    return true;
  });
  // The class added above does change the archive once a run is let through, which gives the equal
  // bytes of the stopped runs their meaning.
  EXPECT_NE(testing::bytes_of(archive), before);
  ASSERT_FALSE(told.empty());
  // Progress may repeat a value but not fall back, and it has to end at 1.0.
  EXPECT_TRUE(std::ranges::is_sorted(told));
  EXPECT_DOUBLE_EQ(told.back(), 1.0);
}

TEST_F(BackupOnFileTest, TheArchiveTakesTheGroupAndRightsOfTheStoreNeverMoreAndTheCopiesAreTheOwnersAlone) {
  using enum fs::perms;
  constexpr fs::perms owner_only = owner_read | owner_write;
  const fs::path store_file = data() / "ostrel.db";
  back_up_data(office, all_of_data(), archive);
  // Opens the old archive to everybody, so that a run which kept its rights would be noticed.
  fs::permissions(archive, all);
  std::set<std::pair<fs::path, fs::perms>> staged;
  // The hook looks at the folders just before a write and notes each staged file with its rights.
  // The same pair goes into the set once, so a file whose rights changed between two writes would
  // make more than two entries.
  StagedFile::before_step = [&](std::string_view step) {
    if (step != "write") return;
    for (const fs::path& in : {archive.parent_path(), data()})
      for (const auto& entry : fs::directory_iterator(in))
        if (entry.path().extension() == ".tmp") staged.emplace(entry.path(), entry.status().permissions());
  };
  for (const fs::perms rights :
       {owner_only | group_read | group_write, owner_only, owner_only | group_read | others_read}) {
    ASSERT_EQ(chown(store_file.c_str(), static_cast<uid_t>(-1), testing::office_group), 0);
    fs::permissions(store_file, rights);
    staged.clear();
    back_up_data(office, all_of_data(), archive);
    // One copy of the store in data and one archive beside its target.
    EXPECT_THAT(staged, ::testing::SizeIs(2));
    EXPECT_THAT(staged,
                ::testing::Each(::testing::Field(&std::pair<fs::path, fs::perms>::second, owner_only)))
        << "while they are written";
    struct stat status {};
    ASSERT_EQ(stat(archive.c_str(), &status), 0);
    // The archive ends with exactly the store's rights: 0660, 0600 and 0644 in turn.
    EXPECT_EQ(status.st_mode & 07777, static_cast<mode_t>(rights));
    EXPECT_EQ(status.st_gid, testing::office_group);
  }
  // The hook is static and refers to this test's locals, so it must not outlive the test.
  StagedFile::before_step = {};
}

/// Two clerks of one office, each logged in as a user of its own, share one installation: a folder of their
/// group that gives its group to what is made in it.
TEST(SharedInstallation, EachUserBacksUpInTurnAndTheArchiveIsTheirGroups) {
  const testing::TempFolder folder;
  // Lets other users pass through the temporary folder without listing it; they could not reach
  // the installation otherwise.
  fs::permissions(folder.path(), fs::perms(0711));
  const fs::path root = folder / "ostrel";
  fs::create_directory(root);
  ASSERT_EQ(chown(root.c_str(), testing::first_user, testing::office_group), 0);
  // The leading 2 is the set-group-ID bit: on Linux, what is made inside takes the folder's group,
  // and new folders take the bit as well.
  fs::permissions(root, fs::perms(02770));
  fs::path archive;
  const auto back_up_as = [&](uid_t user) {
    std::string told;
    std::string failed = testing::as_user(user, testing::office_group, [&] {
      testing::ScriptedClerk clerk;
      Office office(root, clerk);
      told = back_up_data(office, path_text(root / "data") + "/*.*", day_archive(office, "KTBAK"));
      // A backup can succeed and still return a remark. Throwing it brings it back through as_user
      // like an error, so an empty result means that there was neither.
      if (!told.empty()) throw Failure(told);
    });
    return failed;
  };
  // Four runs with the users in turn, so from the second on each replaces an archive that the
  // other one made.
  for (int round = 0; round < 2; ++round)
    for (const uid_t user : {testing::first_user, testing::second_user})
      EXPECT_EQ(back_up_as(user), "") << user;
  for (const auto& entry : fs::directory_iterator(root / "KTBAK")) archive = entry.path();
  struct stat of_store {
  }, of_archive{};
  ASSERT_EQ(stat((root / "data" / "ostrel.db").c_str(), &of_store), 0);
  ASSERT_EQ(stat(archive.c_str(), &of_archive), 0);
  EXPECT_EQ(of_archive.st_gid, testing::office_group);
  EXPECT_EQ(of_archive.st_mode & 07777, of_store.st_mode & 07777);
  EXPECT_EQ(of_archive.st_mode & 07777, 0660u);
  // The owner is whoever ran last, which shows that the file was replaced and not written in
  // place.
  EXPECT_EQ(of_archive.st_uid, testing::second_user);
  struct stat of_settings {};
  ASSERT_EQ(stat(settings_file(root).c_str(), &of_settings), 0);
  EXPECT_EQ(of_settings.st_gid, testing::office_group);
  EXPECT_EQ(of_settings.st_mode & 07777, 0660u);

  // An archive that an earlier version left to its owner alone is made anew, and the clerk is told.
  ASSERT_EQ(chmod(archive.c_str(), 0600), 0);
  // The archive belongs to the second user and is now 0600, so the first can replace it through
  // the folder's rights but cannot read its members.
  EXPECT_THAT(
      back_up_as(testing::first_user),
      ::testing::HasSubstr(fmt::format("這個使用者沒有讀取今天稍早的 {} 的權限", path_text(archive))));
  // The status of a pipeline is that of its last command, so grep decides: one whole line has to
  // be the store's name.
  EXPECT_EQ(run(fmt::format("/usr/bin/unzip -Z1 '{}' | grep -qx data/ostrel.db", archive.string())), 0);
  ASSERT_EQ(stat(archive.c_str(), &of_archive), 0);
  EXPECT_EQ(of_archive.st_mode & 07777, 0660u);
}

TEST_F(BackupOnFileTest, TheNextStartRemovesWhatAStoppedBackupLeftButNotWhatAnotherPcIsWriting) {
  const fs::path snapshot = data() / "ostrel-backup.db.0123456789abcdef.tmp",
                 staged = office.app_root / "KTBAK" / "1151015.zip.0123456789abcdef.tmp",
                 portal = office.app_root / "CWBAK" / "1151015.zip.fedcba9876543210.tmp",
                 kept = office.app_root / "KTBAK" / "notes.txt.0123456789abcdef.tmp";
  // The operator += joins the text without a separator, which gives the journal's name beside the
  // snapshot.
  for (const fs::path& file : {snapshot, fs::path(snapshot) += "-journal", staged, portal, kept})
    testing::write_bytes(file, "left");
  const fs::path writing = data() / "ostrel-backup.db.00000000ffffffff.tmp";
  testing::write_bytes(writing, "being written");
  // The hold, named after the staged file, marks it as in use by a running backup. This is what
  // keeps the file from being removed with the rest.
  const Hold held = store.hold("staged " + writing.filename().string(), Access::exclusive);

  testing::ScriptedClerk next_clerk;
  // Building the Office is the start under test; the cleaning happens inside its constructor.
  const Office next(office.app_root, next_clerk);
  std::set<fs::path> found;
  for (const fs::path& in : {data(), staged.parent_path(), portal.parent_path()})
    for (const auto& entry : fs::directory_iterator(in))
      if (entry.path().extension() == ".tmp" || entry.path().string().ends_with("-journal"))
        found.insert(entry.path());
  // The two left are the held file and the one named after notes.txt, which is no archive.
  EXPECT_EQ(found, (std::set<fs::path>{writing, kept}));
}

TEST_F(BackupOnFileTest, TheSourceIsAFolderAPatternOrAFileAndMustBeThere) {
  const fs::path portal = folder / "web";
  testing::write_bytes(portal / "class.dbf", "class");
  testing::write_bytes(portal / "Usrtable.DBF", "users");
  testing::write_bytes(portal / "notes.txt", "notes");
  testing::write_bytes(portal / "old" / "scou.dbf", "scou");
  const auto names = [&](std::string_view typed) {
    std::vector<std::string> found;
    for (const SourceFile& file : source_files(office, typed)) found.push_back(file.name);
    return found;
  };
  using ::testing::ElementsAre;
  // Names are relative to the source folder and sorted by byte, so the capital U comes before the
  // small c.
  EXPECT_THAT(names(path_text(portal) + "/"),
              ElementsAre("Usrtable.DBF", "class.dbf", "notes.txt", "old/scou.dbf"));
  // The pattern ignores case, as .DBF shows, and applies to files in folders below as well.
  EXPECT_THAT(names(path_text(portal) + "/*.dbf"), ElementsAre("Usrtable.DBF", "class.dbf", "old/scou.dbf"));
  EXPECT_THAT(names(path_text(portal) + "/c?ass.*"), ElementsAre("class.dbf"));
  EXPECT_THAT(names(path_text(portal) + "/notes.txt"), ElementsAre("notes.txt"));
  EXPECT_THAT([&] { names(path_text(folder / "nowhere") + "/*.*"); }, testing::FailsSaying("nowhere"));
  EXPECT_THAT([&] { names(path_text(folder / "nowhere.txt")); }, testing::FailsSaying("nowhere.txt"));

  back_up_folder(office, path_text(portal) + "/", archive);
  // Sorting and joining the names on one line lets grep -x compare the whole list, so one member
  // more or less fails. The names carry no data/ in front, unlike those of back_up_data().
  EXPECT_EQ(
      run(fmt::format("/usr/bin/unzip -Z1 '{}' | sort | tr '\\n' ' ' | grep -qx 'Usrtable.DBF class.dbf "
                      "notes.txt old/scou.dbf '",
                      archive.string())),
      0);
}

}  // namespace
}  // namespace ostrel::maintenance
