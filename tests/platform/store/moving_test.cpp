#include "platform/store/copy.h"
#include "tests/platform/store/store_fixture.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

/// What a later version makes of Pupil.
struct LaterPupil : Record {
  OSTREL_TABLE(LaterPupil, "table", (code, Text, 8), (email, Text, 40))
  static Indexes<LaterPupil> indexes() { return {{&LaterPupil::email}}; }
};

struct Club : Record {
  OSTREL_TABLE(Club, "club", (title, Text, 10))
};

Catalog later() {
  return {2, {&schema_of<LaterPupil>(), &schema_of<Club>()}};
}

ON_BOTH_ENGINES(Moving);

TEST_P(Moving, AnOlderStoreIsBroughtForwardAndANewerOneRefused) {
  store->insert(pupil("a"));
  Store next(database->location(), later());
  EXPECT_EQ(next.where(&LaterPupil::email, "").first()->code, "a");
  EXPECT_EQ(next.insert(Club{}).id, 1);
  EXPECT_THAT([&] { open(); }, FailsSaying("請先更新程式"));
  EXPECT_THAT([&] { Store(database->location(), pupils(), Store::Mode::read_only); },
              FailsSaying("請先更新程式"));
}

TEST_P(Moving, AReadOnlyStoreIsLeftAsItIs) {
  store->insert(pupil("a"));
  Store reader(database->location(), later(), Store::Mode::read_only);
  EXPECT_EQ(reader.from<LaterPupil>().count(), 1);
  EXPECT_THAT([&] { reader.from<LaterPupil>().all(); }, FailsSaying("email"));
  EXPECT_THAT([&] { reader.from<LaterPupil>().remove(); }, FailsSaying("唯讀"));
  EXPECT_EQ(open()->from<Pupil>().count(), 1);
}

TEST_P(Moving, ACopyKeepsIdsAndValuesThereAndBack) {
  const TestDatabase first, last;
  Store source(first.location(), pupils());
  first.execute(
      R"(INSERT INTO "table" VALUES (7, 'a', '許功蓋許功蓋', 3, 59.9, '2011-03-05', 1), (40, 'b', '', 0, 0, NULL, 0))");
  EXPECT_EQ(copy_store(first.location(), database->location(), pupils()), 2);
  EXPECT_EQ(store->insert(pupil("c")).id, 41);
  EXPECT_THAT([&] { copy_store(first.location(), database->location(), pupils()); },
              FailsSaying("table 已有資料"));

  copy_store(database->location(), last.location(), pupils());
  Store copy(last.location(), pupils());
  EXPECT_THAT(codes(copy.from<Pupil>()), ElementsAre("a", "b", "c"));
  const Pupil before = *source.from<Pupil>().first(), after = *copy.from<Pupil>().first();
  EXPECT_EQ(after.id, 7);
  for (const Member member : schema_of<Pupil>().members)
    EXPECT_EQ(to_text(member.get(after)), to_text(member.get(before)));
}

TEST_P(Moving, ACopyLargerThanOneChunkTakesEveryRowOnce) {
  const TestDatabase first;
  Store source(first.location(), pupils());
  first.execute(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12001)
                   INSERT INTO "table" (id, code, "order") SELECT 3 * i, 'x', i FROM n)");
  EXPECT_EQ(copy_store(first.location(), database->location(), pupils()), 12001);
  const std::vector<Pupil> copied = store->from<Pupil>().order_by({&Pupil::order}).all();
  ASSERT_EQ(copied.size(), 12001U);
  for (int place = 0; place < 12001; ++place) {
    ASSERT_EQ(copied[place].order, place + 1);
    ASSERT_EQ(copied[place].id, 3 * (place + 1));
  }
  EXPECT_EQ(store->insert(pupil("y")).id, 36004);
}

}  // namespace
}  // namespace ostrel::testing
