#include "tests/platform/store/store_fixture.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Account : Record {
  OSTREL_TABLE(Account, "account", (acc, Text, 10), (pwd, Secret, 60))
};

class Commands : public OnBothEngines {
 protected:
  void SetUp() override {
    OnBothEngines::SetUp();
    if (!database) return;
    store = std::make_unique<Store>(database->location(),
                                    Catalog{1, {&schema_of<Pupil>(), &schema_of<Account>()}});
  }

  std::vector<CommandRows> run(std::vector<std::string> sql) {
    std::vector<CommandLine> lines;
    for (std::string& line : sql) lines.push_back({static_cast<int>(lines.size()) + 1, std::move(line)});
    return store->run_commands(lines);
  }
};

INSTANTIATE_TEST_SUITE_P(, Commands,
                         ::testing::Values(TestDatabase::Engine::sqlite, TestDatabase::Engine::postgres),
                         [](const auto& each) { return each.index == 0 ? "sqlite" : "postgres"; });

TEST_P(Commands, RunInOrderAndGiveWhatEachDid) {
  const auto results =
      run({"insert into \"table\" (code, name) values ('a', '甲'), ('b', '乙')",
           "UPDATE \"table\" SET name = '丙' WHERE code = 'b'",
           "WITH picked AS (SELECT code, name FROM \"table\") SELECT code, name FROM picked ORDER BY code",
           "DELETE FROM \"table\" WHERE code = 'a'"});
  ASSERT_EQ(results.size(), 4);
  EXPECT_EQ(results[0].written, 2);
  EXPECT_EQ(results[1].written, 1);
  EXPECT_THAT(results[2].columns, ElementsAre("code", "name"));
  EXPECT_THAT(results[2].rows, ElementsAre(ElementsAre("a", "甲"), ElementsAre("b", "丙")));
  EXPECT_EQ(results[2].line, 3);
  EXPECT_EQ(results[3].written, 1);
  EXPECT_THAT(codes(everyone()), ElementsAre("b"));
}

TEST_P(Commands, ALineThatFailsUndoesEveryLineAndIsNamed) {
  store->insert(pupil("kept"));
  EXPECT_THAT(
      [&] {
        run({"INSERT INTO \"table\" (code) VALUES ('a')", "DELETE FROM \"table\" WHERE code = 'kept'",
             "INSERT INTO \"table\" (id, code) SELECT id, 'twice' FROM \"table\" WHERE code = 'a'",
             "INSERT INTO \"table\" (code) VALUES ('d')"});
      },
      FailsSaying("第 3 行"));
  EXPECT_THAT(codes(everyone()), ElementsAre("kept"));
  EXPECT_FALSE(store->in_transaction());
}

TEST_P(Commands, WhatReachesBeyondTheTablesIsRefusedBeforeAnyLineRuns) {
  const std::string file = (std::filesystem::temp_directory_path() / "ostrel-attached.db").string();
  for (const std::string& beyond : {
           "ATTACH DATABASE '" + file + "' AS other",
           std::string("PRAGMA writable_schema = 1"),
           std::string("DROP TABLE \"table\""),
           std::string("CREATE TABLE other (a text)"),
           std::string("ALTER TABLE \"table\" ADD COLUMN b text"),
           std::string("SELECT * FROM ostrel_schema"),
           std::string("SELECT * FROM sqlite_schema"),
           std::string("SELECT * FROM pg_catalog.pg_tables"),
           std::string("SELECT pwd FROM account"),
           std::string("SELECT * FROM account"),
           std::string("SELECT a.* FROM account a JOIN \"table\" t ON t.code = a.acc"),
           std::string("SELECT to_json(a) FROM account a"),
           std::string("UPDATE account SET pwd = 'x'"),
           std::string("SELECT load_extension('x')"),
           std::string("COMMIT"),
           std::string("DELETE FROM account; DELETE FROM \"table\""),
           std::string("SELEC code FROM \"table\""),
       }) {
    EXPECT_THAT(
        [&] {
          run({"INSERT INTO \"table\" (code) VALUES ('a')", beyond});
        },
        FailsSaying("第 2 行"))
        << beyond;
    EXPECT_TRUE(everyone().all().empty()) << beyond;
  }
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(run({"SELECT acc FROM account"}).at(0).columns.at(0), "acc");
}

TEST(CommandWords, NameTheStoreTablesTheyMention) {
  const CommandScope scope{.tables = {"class", "scou", "table"}};
  EXPECT_THAT(tables_named("UPDATE scou SET sc_no = (SELECT max(cl_no) FROM class) WHERE 'scou' > ''", scope),
              ElementsAre("scou", "class"));
  EXPECT_THAT(refusal("  select 1", scope), ::testing::IsEmpty());
  EXPECT_THAT(refusal("/* x */ SELECT 1", scope), HasSubstr("SELECT"));
}

}  // namespace
}  // namespace ostrel::testing
