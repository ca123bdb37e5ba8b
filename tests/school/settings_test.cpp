#include <gmock/gmock.h>

#include "platform/text/failure.h"
#include "school/installation.h"
#include "tests/support/folders.h"

namespace ostrel {
namespace {

using namespace setting;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::ThrowsMessage;

struct SettingsFile : ::testing::Test {
  testing::TempFolder root;
  std::filesystem::path file = settings_file(root.path());
};

TEST_F(SettingsFile, KeepsEveryTypeOfValue) {
  const Setting<Number> rate{"s_rate"};
  const Setting<bool> flag{"s_flag"};
  const Setting<Date> day{"s_day"}, no_day{"s_no_day", Date::roc(99, 1, 1)};
  const Text awkward = " 許功蓋 \"h:\\score\" '";
  Settings(file).set_all({s_ttl.as(awkward), s_year.as(99), rate.as(Number(1) / 10), flag.as(true),
                          day.as(Date::roc(115, 10, 13)), no_day.as({})});

  const Settings read(file);
  EXPECT_EQ(read.get(s_ttl), awkward);
  EXPECT_EQ(read.system_name(), awkward);
  EXPECT_EQ(read.get(s_year), 99);
  EXPECT_EQ(read.get(rate), Number(1) / 10);
  EXPECT_TRUE(read.get(flag));
  EXPECT_EQ(read.get(day), Date::roc(115, 10, 13));
  EXPECT_TRUE(read.get(no_day).blank());
}

TEST_F(SettingsFile, SavingKeepsWhatOthersWroteAndDropsWhatWasForNow) {
  testing::write_bytes(file, "s_a1u_lim = 'many'\nunknown = [1, 2]\n");
  Settings here(file), there(file);
  EXPECT_FALSE(here.has(s_a1u_lim));
  EXPECT_EQ(here.get(s_a1u_lim), 50);

  here.set_for_now({s_year.as(90)});
  EXPECT_EQ(here.term().year, 90);
  there.set(s_ul, 2);
  here.set(s_exam, 4);

  EXPECT_EQ(here.term(), (Term{115, Semester::second}));
  EXPECT_THAT(testing::bytes_of(file), HasSubstr("unknown = [ 1, 2 ]"));
}

TEST_F(SettingsFile, ADamagedOneIsNamedAndLeftAlone) {
  Settings settings(file);
  const std::string damaged = "s_ul = 1\ns_ttl = \"未完";
  testing::write_bytes(file, damaged);
  EXPECT_THAT([&] { settings.set(s_ul, 2); }, ThrowsMessage<Failure>(HasSubstr("sch.toml 第 2 行")));
  EXPECT_EQ(testing::bytes_of(file), damaged);
}

TEST_F(SettingsFile, IsLaidOutOnceAndSaysWhereTheStoreIs) {
  lay_out_installation(root.path());
  Settings settings(file);
  EXPECT_TRUE(settings.has(s_e_out));
  EXPECT_EQ(store_location(root.path(), settings), (root / "data" / "ostrel.db").string());

  settings.set(s_database, "postgresql://office/school");
  lay_out_installation(root.path());
  EXPECT_EQ(store_location(root.path(), Settings(file)), "postgresql://office/school");

  settings.set(s_database, "office/school");
  EXPECT_THROW(store_location(root.path(), settings), Failure);
}

TEST(Installation, AFolderThatCannotBeMadeIsNamedWithItsReasonInChinese) {
  // Even the system's own user may not write here.
  EXPECT_THAT([] { lay_out_installation("/sys/ostrel"); },
              ThrowsMessage<Failure>(HasSubstr("無法建立資料夾 /sys/ostrel/data/upload：沒有權限")));
}

TEST_F(SettingsFile, AServerWithItsPasswordInTheSharedFileIsRefused) {
  Settings settings(file);
  for (const char* url : {"postgresql://staff:hush@office/school", "postgres://staff:hush@office:5433/school",
                          "postgresql://office/school?user=staff&password=hush"}) {
    settings.set(s_database, url);
    EXPECT_THAT([&] { store_location(root.path(), settings); },
                ThrowsMessage<Failure>(AllOf(HasSubstr("s_database 含有資料庫的密碼"), HasSubstr(".pgpass"),
                                             Not(HasSubstr("hush")))))
        << url;
  }
  settings.set(s_database, "postgresql://staff@office:5433/school?sslmode=require");
  EXPECT_EQ(store_location(root.path(), settings), "postgresql://staff@office:5433/school?sslmode=require");
}

TEST_F(SettingsFile, OneThatDoesNotReadAsItsTypeIsNamed) {
  const std::pair<const char*, const char*> wrong[]{
      {"s_year = 'abc'", "s_year 應為數字，現在是「abc」"},
      {"s_ttl = 115", "s_ttl 應為文字(以引號括住)，現在是「115」"},
  };
  for (const auto& [line, reason] : wrong) {
    testing::write_bytes(file, line);
    EXPECT_THAT([&] { Settings(file).check(first_values()); }, ThrowsMessage<Failure>(HasSubstr(reason)));
  }
  testing::write_bytes(file, "s_year = 114\ns_ttl = '高職'\nunknown = 'x'");
  EXPECT_NO_THROW(Settings(file).check(first_values()));
}

TEST_F(SettingsFile, AValueOutsideWhatItMayHoldIsNamed) {
  const std::pair<const char*, const char*> cases[]{
      {"s_year = 100", nullptr},
      {"s_year = 189", nullptr},
      {"s_year = 99", "s_year 應為 100 到 189 的整數，現在是「99」"},
      {"s_year = 190", "s_year 應為 100 到 189 的整數，現在是「190」"},
      {"s_year = 99999", "s_year 應為 100 到 189 的整數，現在是「99999」"},
      {"s_year = -3", "s_year 應為 100 到 189 的整數，現在是「-3」"},
      {"s_year = 115.5", "s_year 應為 100 到 189 的整數，現在是「115.5」"},
      {"s_ul = 1", nullptr},
      {"s_ul = 2", nullptr},
      {"s_ul = 0", "s_ul 應為 1 到 2 的整數，現在是「0」"},
      {"s_ul = 3", "s_ul 應為 1 到 2 的整數，現在是「3」"},
      {"s_exam = 1", nullptr},
      {"s_exam = 5", nullptr},
      {"s_exam = 0", "s_exam 應為 1 到 5 的整數，現在是「0」"},
      {"s_exam = 6", "s_exam 應為 1 到 5 的整數，現在是「6」"},
      {"s_exam = 99", "s_exam 應為 1 到 5 的整數，現在是「99」"},
      {"s_dir = 1", nullptr},
      {"s_dir = 6", nullptr},
      {"s_dir = 0", "s_dir 應為 1 到 6 的整數，現在是「0」"},
      {"s_dir = 7", "s_dir 應為 1 到 6 的整數，現在是「7」"},
      {"s_chkpwd = 0", nullptr},
      {"s_chkpwd = 1", nullptr},
      {"s_chkpwd = -1", "s_chkpwd 應為 0 到 1 的整數，現在是「-1」"},
      {"s_chkpwd = 2", "s_chkpwd 應為 0 到 1 的整數，現在是「2」"},
      {"s_a1u_lim = 0", nullptr},
      {"s_a1u_lim = 999", nullptr},
      {"s_a1u_lim = -1", "s_a1u_lim 應為 0 到 999 的整數，現在是「-1」"},
      {"s_a1u_lim = 1000", "s_a1u_lim 應為 0 到 999 的整數，現在是「1000」"},
      {"s_a2u_lim = 0", nullptr},
      {"s_a2u_lim = 100", nullptr},
      {"s_a2u_lim = -1", "s_a2u_lim 應為 0 到 100 的整數，現在是「-1」"},
      {"s_a2u_lim = 101", "s_a2u_lim 應為 0 到 100 的整數，現在是「101」"},
      {"s_a2u_limchk = 2", nullptr},  // any but 1 compares the first semester's value
      {"s_only_rfee = 0", nullptr},
      {"s_only_rfee = -1", "s_only_rfee 應為 0 到 1 的整數，現在是「-1」"},
      {"s_scofee1 = 0", nullptr},
      {"s_scofee1 = 999", nullptr},
      {"s_scofee1 = 1000", "s_scofee1 應為 0 到 999 的整數，現在是「1000」"},
      {"s_scofee1 = '600'", nullptr},  // its box puts the default in place
      {"s_scofee2 = 999", nullptr},
      {"s_scofee2 = -800", "s_scofee2 應為 0 到 999 的整數，現在是「-800」"},
      {"s_above_sco = 0", nullptr},
      {"s_above_sco = 99", nullptr},
      {"s_above_sco = 100", "s_above_sco 應為 0 到 99 的整數，現在是「100」"},
      {"s_re40_sco = 999", nullptr},
      {"s_re40_sco = 1000", "s_re40_sco 應為 0 到 999 的整數，現在是「1000」"},
      {"s_re40_sco = 40.5", "s_re40_sco 應為 0 到 999 的整數，現在是「40.5」"},
      {"s_ttlno = '123456'", nullptr},
      {"s_ttlno = '松工12'", nullptr},
      {"s_ttlno = ''", nullptr},
      {"s_ttlno = '1234567'", "s_ttlno 應為至多 6 個字元的文字(中文字算 2 個)，現在是「1234567」"},
      {"s_ttlno = '松山工農'", "s_ttlno 應為至多 6 個字元的文字(中文字算 2 個)，現在是「松山工農」"},
      {"s_uschno = 123", "s_uschno 應為文字(以引號括住)，現在是「123」"},
      {"s_uschno = ''", nullptr},
      {"s_uschno = \"???\"", nullptr},
      {"s_uschno = '1234'", "s_uschno 應為至多 3 個字元的文字(中文字算 2 個)，現在是「1234」"},
      {"s_42ttlno = '123'", nullptr},
      {"s_42ttlno = '0123'", "s_42ttlno 應為至多 3 個字元的文字(中文字算 2 個)，現在是「0123」"},
      {"s_e_out = ''", nullptr},
      {"s_e_out = '2'", nullptr},
      {"s_e_out = '23'", "s_e_out 應為空白或 1 位數字，現在是「23」"},
      {"s_e_out = ' 3'", "s_e_out 應為空白或 1 位數字，現在是「 3」"},
      {"s_e_out = '３'", "s_e_out 應為空白或 1 位數字，現在是「３」"},
      {"s_e_new = '1'", nullptr},
      {"s_e_new = 'x'", "s_e_new 應為空白或 1 位數字，現在是「x」"},
  };
  const auto check = [&] {
    const Settings settings(file);
    settings.check(ranges());
    settings.check(text_limits());
  };
  for (const auto& [line, reason] : cases) {
    testing::write_bytes(file, line);
    if (reason)
      EXPECT_THAT(check, ThrowsMessage<Failure>(HasSubstr(reason))) << line;
    else
      EXPECT_NO_THROW(check()) << line;
  }
}

}  // namespace
}  // namespace ostrel
