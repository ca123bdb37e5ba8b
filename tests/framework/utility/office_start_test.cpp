#include "school/installation.h"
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
  const std::filesystem::path settings = settings_file(root.path()), own_store = root / "data/ostrel.db";
};

TEST_F(OfficeStart, ASettingThatDoesNotReadStopsItBeforeTheStoreOpens) {
  write_bytes(settings, "s_ttl = '高職'\ns_year = 'abc'\n");
  EXPECT_THAT([&] { Office(root.path(), clerk); }, FailsSaying("sch.toml 的 s_year 應為數字，現在是「abc」"));
  EXPECT_FALSE(std::filesystem::exists(own_store));
}

TEST_F(OfficeStart, AnEmptiedSettingsFileStartsOnANewLocalStoreOnlyWhenTheClerkSaysSo) {
  write_bytes(settings, "\n");
  clerk.will_say_no();
  EXPECT_THROW(Office(root.path(), clerk), Cancelled);
  EXPECT_THAT(clerk.heard(), ElementsAre(AllOf(HasSubstr("sch.toml 是空的"), HasSubstr("新的本機資料庫"))));
  EXPECT_FALSE(std::filesystem::exists(own_store));
  EXPECT_EQ(bytes_of(settings), "\n");

  clerk.will_say_yes();
  const Office office(root.path(), clerk);
  EXPECT_TRUE(office.settings.has(setting::s_ttl));
  EXPECT_TRUE(std::filesystem::exists(own_store));
  EXPECT_NO_THROW(Office(root.path(), clerk)) << "asks once";
}

}  // namespace
}  // namespace ostrel::testing
