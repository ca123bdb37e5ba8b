/*
 * Runs the administration commands against a temporary installation folder and checks what they
 * leave in the store and the settings file. The fixture's `admin` passes the words and a password
 * to `run_admin`; the tests then open the files themselves, so they see what was really saved.
 * Several refusals are checked twice, by the failure and by the files staying as they were.
 */
#include "app/admin.h"

#include "app/accounts.h"
#include "maintenance/command_console.h"
#include "maintenance/portal_users.h"
#include "maintenance/purge.h"
#include "school/installation.h"
#include "tests/support/failures.h"
#include "tests/support/office_test.h"

namespace ostrel::app {
namespace {

class AdminTest : public ::testing::Test {
 protected:
  // The password reaches `run_admin` through a callback; it is empty unless a test gives one.
  std::string admin(const std::vector<std::string>& words, std::string password = {}) {
    use_cheapest_password_hashes();
    return run_admin(root.path(), words, [password] { return password; });
  }

  testing::TempFolder root;
  // Built from `root`, so it has to be declared after it.
  const std::string file = (root / "data/ostrel.db").string();
};

TEST_F(AdminTest, AnInstallationStartsWithoutAccountsAndAnAccountCanBeReset) {
  admin({"init"});
  Store store(file, catalog());
  EXPECT_FALSE(store.from<Sirno>().exists());

  admin({"account", "mei", "2"}, "old");
  admin({"account", "mei", "3"}, "new");
  // The second command must replace the first account: one row, with the new level and password.
  std::vector<Sirno> accounts = store.from<Sirno>().all();
  ASSERT_EQ(accounts.size(), 1u);
  EXPECT_EQ(accounts[0].op_level, 3);
  EXPECT_TRUE(is_password_hash(accounts[0].pwd));
  EXPECT_TRUE(check_password(accounts[0], "new"));
}

TEST_F(AdminTest, WhatTheLoginCouldNotTakeIsRefused) {
  EXPECT_THROW(admin({"account", "mei", "1"}, "12345"), Failure);
  // An empty password is accepted, as the copy test shows, so here it is the level, and next the
  // length of the name, that is refused.
  EXPECT_THROW(admin({"account", "mei", "6"}), Failure);
  EXPECT_THROW(admin({"account", "a_long_name", "1"}), Failure);
  EXPECT_THROW(admin({"account", "mei"}), Failure);
  EXPECT_FALSE(Store(file, catalog()).from<Sirno>().exists());
}

TEST_F(AdminTest, AConsoleRoleIsForPostgresOnly) {
  EXPECT_THAT([&] { admin({"console-role", "clerk_console"}); }, testing::FailsSaying("SQLite"));
  EXPECT_FALSE(Settings(settings_file(root.path())).has(maintenance::s_console_role));
}

TEST_F(AdminTest, AStoreIsCopiedOnlyIntoAnEmptyOne) {
  admin({"account", "mei", "1"});
  const std::string copy = (root / "copy.db").string();
  admin({"copy-store", file, copy});
  // The copy now holds an account, so a second run must fail; the count of 1 shows that it added
  // nothing.
  EXPECT_THROW(admin({"copy-store", file, copy}), Failure);
  EXPECT_EQ(Store(copy, catalog()).from<Sirno>().count(), 1);
}

TEST_F(AdminTest, ADamagedStoreIsRefusedBeforeAnAccountIsWritten) {
  admin({"account", "mei", "1"}, "old");
  std::string bytes = testing::bytes_of(file);
  ASSERT_GT(bytes.size(), 2 * 4096u);
  // Damages a byte behind the first 4096, which leaves the file's header intact; the size check
  // above makes sure the offset exists.
  bytes[4096] = '\x01';
  testing::write_bytes(file, bytes);
  EXPECT_THAT(
      [&] {
        admin({"account", "mei", "2"}, "new");
      },
      testing::FailsSaying("ostrel.db 已損壞，未通過完整性檢查"));
  EXPECT_EQ(testing::bytes_of(file), bytes);
}

TEST_F(AdminTest, ThePortalsTeacherPasswordIsReadUnseenAndStored) {
  EXPECT_EQ(admin({"setting", "s_wpwd"}, " 7a9b "), "已設定 s_wpwd");
  EXPECT_EQ(Settings(settings_file(root.path())).get(maintenance::s_wpwd), "7a9b");
  EXPECT_THROW(admin({"setting", "s_wpwd"}, "  "), Failure);
  // The value is not blank here, so it is the setting's name that is refused.
  EXPECT_THROW(admin({"setting", "s_ttl"}, "青禾"), Failure);
}

TEST_F(AdminTest, ThePurgesPassPhraseIsKeptOnlyAsItsHash) {
  admin({"pass-phrase"}, " 舊生再見 ");
  const Settings settings(settings_file(root.path()));
  const Text kept = settings.get(maintenance::s_rmpwd);
  EXPECT_TRUE(is_password_hash(kept.str()));
  EXPECT_EQ(kept.str().find("舊生再見"), std::string::npos);
  // The phrase matches without the spaces typed around it, so it must be trimmed before it is
  // hashed.
  EXPECT_NO_THROW(maintenance::check_pass_phrase(settings, "舊生再見"));
  EXPECT_THROW(maintenance::check_pass_phrase(settings, "舊生"), Failure);
  EXPECT_THROW(admin({"pass-phrase"}, "  "), Failure);
  // Eleven characters are too many; the comparison below shows that neither refusal replaced the
  // stored hash.
  EXPECT_THROW(admin({"pass-phrase"}, "12345678901"), Failure);
  EXPECT_EQ(Settings(settings_file(root.path())).get(maintenance::s_rmpwd), kept);
}

TEST_F(AdminTest, ThePredecessorImportNamesTheTableThatIsMissing) {
  // The folder exists but is empty, so the failure must name a table; the second case has no
  // folder at all and must name the path.
  std::filesystem::create_directories(root / "kyt");
  EXPECT_THAT(
      [&] {
        admin({"import-predecessor", (root / "kyt").string()});
      },
      testing::FailsSaying("clclas"));
  EXPECT_THAT(
      [&] {
        admin({"import-predecessor", (root / "nowhere").string()});
      },
      testing::FailsSaying("nowhere"));
  EXPECT_THROW(admin({"import-predecessor"}), Failure);
}

}  // namespace
}  // namespace ostrel::app
