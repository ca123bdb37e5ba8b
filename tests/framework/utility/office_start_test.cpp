/*
 * Starts an Office on a freshly laid out installation whose settings or store have been spoiled,
 * and checks that it stops in time. Whether data/ostrel.db exists afterwards tells if the start
 * got as far as the store. The other tests cover the clerk's consent to a new store, the rights of
 * the files made, and a damaged store that must be left byte for byte as it was.
 */
#include <sys/stat.h>

#include "platform/store/copy.h"
#include "school/installation.h"
#include "school/tables.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"

namespace ostrel::testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct OfficeStart : ::testing::Test {
  OfficeStart() { lay_out_installation(root.path()); }

  TempFolder root;
  ScriptedClerk clerk;
  // Both paths derive from root, which is declared first because members are initialised in that
  // order.
  const std::filesystem::path settings = settings_file(root.path()), own_store = root / "data/ostrel.db";
};

TEST_F(OfficeStart, ASettingThatDoesNotReadOrIsOutOfRangeStopsItBeforeTheStoreOpens) {
  const std::pair<const char*, const char*> cases[]{
      {"s_year = 'abc'", "sch.toml 的 s_year 應為數字，現在是「abc」"},
      {"s_year = 99999", "sch.toml 的 s_year 應為 100 到 189 的整數，現在是「99999」"},
      {"s_exam = 0", "sch.toml 的 s_exam 應為 1 到 5 的整數，現在是「0」"},
      {"s_scofee1 = 1000", "sch.toml 的 s_scofee1 應為 0 到 999 的整數，現在是「1000」"},
      {"s_ttlno = '1234567'",
       "sch.toml 的 s_ttlno 應為至多 6 個字元的文字(中文字算 2 個)，現在是「1234567」"},
      {"s_e_out = '33'", "sch.toml 的 s_e_out 應為空白或 1 位數字，現在是「33」"},
  };
  for (const auto& [line, reason] : cases) {
    // The s_ttl line gives the file content of its own, so the start fails over the tested line
    // and not over an emptied file.
    write_bytes(settings, fmt::format("s_ttl = '高職'\n{}\n", line));
    EXPECT_THAT([&] { Office(root.path(), clerk); }, FailsSaying(reason));
    EXPECT_FALSE(std::filesystem::exists(own_store));
  }
}

TEST_F(OfficeStart, AnEmptiedOrLostSettingsFileStartsOnANewLocalStoreOnlyWhenTheClerkSaysSo) {
  const std::function<void()> losses[]{[&] { write_bytes(settings, "\n"); },
                                       [&] { std::filesystem::remove(settings); }};
  for (const auto& lose : losses) {
    lose();
    clerk.will_say_no();
    EXPECT_THROW(Office(root.path(), clerk), Cancelled);
    EXPECT_THAT(clerk.heard(),
                ElementsAre(AllOf(HasSubstr("sch.toml 不見了或是空的"), HasSubstr("新的本機資料庫"))));
    EXPECT_FALSE(std::filesystem::exists(own_store));
    // After a no, the settings must still lack s_ttl, or the next start would take the loss for
    // settled.
    EXPECT_FALSE(Settings(settings).has(setting::s_ttl));

    clerk.will_say_yes();
    EXPECT_TRUE(Office(root.path(), clerk).settings.has(setting::s_ttl));
    EXPECT_TRUE(std::filesystem::exists(own_store));
    EXPECT_NO_THROW(Office(root.path(), clerk));
    // heard() covers what was said since it was last called: the start after the yes asked, and
    // the one after that did not.
    EXPECT_THAT(clerk.heard(), ElementsAre(HasSubstr("不見了或是空的"))) << "asked once";
    // The second loss must begin without a store too, or its first check would find this one.
    std::filesystem::remove(own_store);
  }
}

/// On a PC of one user, whose umask lets everybody read what is made: the students' records and the
/// portal's first password in the settings are still nobody else's.
TEST_F(OfficeStart, ANewStoreAndTheSavedSettingsGiveOthersNoRights) {
  // With this umask a plainly created file would get 0644. The umask belongs to the whole process,
  // so it is put back before the ASSERT lines, which may leave the test early.
  const mode_t was = ::umask(022);
  std::filesystem::permissions(root.path(), std::filesystem::perms(0755));
  Settings(settings).set_all(starting_settings());
  Office(root.path(), clerk).settings.set(setting::s_ttl, Text("高職"));
  ::umask(was);
  struct stat store_status {
  }, settings_status{};
  ASSERT_EQ(::stat(own_store.c_str(), &store_status), 0);
  ASSERT_EQ(::stat(settings.c_str(), &settings_status), 0);
  EXPECT_EQ(store_status.st_mode & 0777, 0640u);
  EXPECT_EQ(settings_status.st_mode & 0777, 0640u);
}

/// A store file restored from a broken archive: its first page reads, a table's root page does not.
TEST_F(OfficeStart, ADamagedStoreFileIsRefusedBeforeAnythingReadsOrWritesIt) {
  Settings(settings).set_all(starting_settings());
  // The temporary Office ends with this statement, so the store is closed before its bytes are
  // read.
  Office(root.path(), clerk).store.insert(Class{.cl_no = "15301111", .cl_name = "機械一1"});
  std::string bytes = bytes_of(own_store);
  ASSERT_GT(bytes.size(), 2 * 4096u);
  // The first byte of a table's page gives its type in SQLite, and 1 is none of the valid ones;
  // the file header on the first page stays intact.
  bytes[4096] = '\x01';
  write_bytes(own_store, bytes);

  const std::string damaged = "ostrel.db 已損壞，未通過完整性檢查";
  EXPECT_THAT([&] { Office(root.path(), clerk); }, FailsSaying(damaged));
  EXPECT_THAT([&] { copy_store(own_store.string(), (root / "copy.db").string(), catalog()); },
              FailsSaying(damaged));
  EXPECT_FALSE(std::filesystem::exists(root / "copy.db"));
  EXPECT_EQ(bytes_of(own_store), bytes);
  EXPECT_TRUE(clerk.heard().empty());
}

}  // namespace
}  // namespace ostrel::testing
