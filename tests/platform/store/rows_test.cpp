#include "platform/store/store_table.h"
#include "tests/platform/store/store_fixture.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

ON_BOTH_ENGINES(Rows);

TEST_P(Rows, AreFittedToTheirFieldsAndReadBackExactly) {
  const Pupil stored = store->insert(Pupil{.code = " a'\\\"",
                                           .name = "A許功蓋",
                                           .order = -7,
                                           .score = Number(8445) / 100,
                                           .born = Date::roc(99, 2, 28),
                                           .left = true});
  for (const Pupil& row : {stored, *everyone().first()}) {
    EXPECT_EQ(row.id, 1);
    EXPECT_EQ(row.code, " a'\\\"");
    EXPECT_EQ(row.name, "A許功");
    EXPECT_EQ(row.order, -7);
    EXPECT_EQ(row.score, Number(845) / 10);
    EXPECT_EQ(row.born, Date::roc(99, 2, 28));
    EXPECT_TRUE(row.left);
  }
  store->remove(stored);
  EXPECT_EQ(store->insert(Pupil{}).id, 2) << "an id is never used again";
}

// Marked, a field that a job uses without reading it shows in the job's output.
TEST_P(Rows, ReadInSomeFieldsLeaveTheOthersBlankOrMarkedWithNines) {
  store->insert(Pupil{.code = "a", .name = "一", .order = 3, .score = 80, .born = Date::roc(99, 2, 28)});
  const Query<Pupil> some = everyone().order_by({&Pupil::code}).only({&Pupil::name});
  const Pupil blank = *some.first();
  EXPECT_EQ(blank.code, "a");
  EXPECT_EQ(blank.name, "一");
  EXPECT_EQ(blank.order, 0);
  EXPECT_TRUE(blank.born.blank());

  store->marks_unread = true;
  const Pupil marked = *some.first();
  EXPECT_EQ(marked.name, "一");
  EXPECT_EQ(marked.order, 999);
  EXPECT_EQ(marked.score, 999);
  EXPECT_EQ(marked.born, Date::gregorian(2099, 9, 9));
  EXPECT_TRUE(marked.left);
  EXPECT_EQ(everyone().first()->order, 3) << "a whole read has nothing to mark";
}

TEST_P(Rows, KeepTheirIdsWhenTheTableIsCompactedOutsideATransaction) {
  std::vector rows{pupil("a", "一"), pupil("b", "二"), pupil("c", "三")};
  store->insert_all(rows);
  store->remove(rows[1]);
  store->compact({&schema_of<Pupil>()});
  std::vector<RowId> ids;
  for (const Pupil& row : everyone().all()) ids.push_back(row.id);
  EXPECT_THAT(ids, ::testing::UnorderedElementsAre(rows[0].id, rows[2].id));

  Transaction open(*store);
  EXPECT_THROW(store->compact({&schema_of<Pupil>()}), Failure);
}

TEST_P(Rows, OrderByBig5AndThenByEntry) {
  std::vector rows{pupil("a", "三"), pupil("d", "二"), pupil("c", "一"), pupil("b", "二")};
  store->insert_all(rows);
  store->reorganise(schema_of<Pupil>());
  EXPECT_THAT(codes(everyone().order_by({&Pupil::name})), ElementsAre("c", "d", "b", "a"));
  EXPECT_THAT(codes(everyone().order_by({descending(&Pupil::name)})), ElementsAre("a", "d", "b", "c"));
  EXPECT_THAT(codes(everyone().where(&Pupil::code, at_least("b"))), ElementsAre("d", "c", "b"));
}

TEST_P(Rows, OrderedByTheEngineComeInTheStoresOrderAndCountInGroups) {
  std::vector rows{pupil("b"), pupil("a"), pupil("c", "x"), pupil("d", "許")};
  rows[0].born = Date::roc(100, 1, 1);
  rows[3].born = Date::roc(99, 1, 1);
  store->insert_all(rows);
  database->execute(R"(INSERT INTO "table" VALUES (5, NULL, NULL, NULL, NULL, NULL, NULL))");
  // The blank date first, NULL or not; a blank text and NULL alike, and then by entry.
  EXPECT_THAT(codes(everyone().order_by({&Pupil::born})), ElementsAre("a", "c", "", "d", "b"));
  EXPECT_THAT(codes(everyone().order_by({descending(&Pupil::name)})), ElementsAre("d", "c", "b", "a", ""));
  EXPECT_THAT(everyone().count_by(&Pupil::name), ElementsAre(Pair("", 3), Pair("x", 1), Pair("許", 1)));
  EXPECT_THAT(everyone().where(&Pupil::born, not_blank()).count_by(slice(&Pupil::code, 1, 1)),
              ElementsAre(Pair("b", 1), Pair("d", 1)));
}

TEST_P(Rows, ComeARunAtATimeOfThoseThatAgreeInTheFirstKey) {
  std::vector rows{pupil("b", "2"), pupil("a", "1"), pupil("c"),
                   pupil("b", "1"), pupil("a", "2"), pupil("d")};
  store->insert_all(rows);
  const auto runs = [](const Query<Pupil>& query) {
    std::vector<std::vector<std::string>> runs;
    query.each_run([&](std::span<const Pupil> run) {
      std::vector<std::string>& rows = runs.emplace_back();
      for (const Pupil& row : run) rows.push_back(row.code.str() + row.name.str());
    });
    return runs;
  };
  EXPECT_THAT(
      runs(everyone().order_by({&Pupil::code, &Pupil::name})),
      ElementsAre(ElementsAre("a1", "a2"), ElementsAre("b1", "b2"), ElementsAre("c"), ElementsAre("d")));
  EXPECT_THAT(runs(everyone().where(&Pupil::code, "b").order_by({&Pupil::code, &Pupil::name})),
              ElementsAre(ElementsAre("b1", "b2")));
  EXPECT_THAT(runs(everyone().where(&Pupil::code, "x").order_by({&Pupil::code})), ElementsAre());
}

TEST_P(Rows, ArePickedAlikeByTheEngineAndInMemory) {
  const Date day = Date::roc(100, 3, 5);
  std::vector<Pupil> rows{
      {.code = "151A1", .name = "許功蓋", .order = 60, .score = Number(599) / 10, .born = day},
      {.code = "151a2", .name = "5%_*", .order = 59, .score = 60, .left = true},
      {.code = "15", .name = "\"\\\t,'", .born = Date::roc(99, 12, 31)},
      {.code = "16 B1"}};
  store->insert_all(rows);
  database->execute(R"(INSERT INTO "table" VALUES (5, NULL, NULL, NULL, NULL, NULL, NULL))");

  const struct {
    Key<Pupil> key;
    Match match;
    std::string ids;
  } cases[] = {
      {&Pupil::code, {Match::Test::equal, {""}}, "5"},
      {&Pupil::code, not_blank(), "1234"},
      {&Pupil::code, is_not("15"), "1245"},
      {&Pupil::code, starts_with("151A"), "1"},
      {&Pupil::code, starts_with(""), "12345"},
      {&Pupil::code, shaped("15??1"), "1"},
      {&Pupil::code, shaped("15?"), "12"},
      {&Pupil::code, shaped("?6 ?1"), "4"},
      {&Pupil::code, one_of(std::vector<Text>{}), ""},
      {&Pupil::name, one_of({"\"\\\t,'", "許功蓋", "許功蓋子", "NULL"}), "13"},
      {&Pupil::name, starts_with("許"), "1"},
      {&Pupil::name, starts_with("_"), ""},
      {&Pupil::name, containing("%"), "2"},
      {&Pupil::order, at_least(Number(595) / 10), "1"},
      {&Pupil::order, one_of({59, 0}), "2345"},
      {&Pupil::score, at_most(Number(5995) / 100), "1345"},
      {&Pupil::score, one_of({Number(599) / 10, 60}), "12"},
      {&Pupil::born, not_blank(), "13"},
      {&Pupil::born, {Match::Test::equal, {Date()}}, "245"},
      {&Pupil::born, at_least(day), "1"},
      {&Pupil::born, at_most(Date::roc(100, 1, 1)), "2345"},
      {&Pupil::born, one_of({day}), "1"},
      {&Pupil::left, {Match::Test::equal, {false}}, "1345"},
      {slice(&Pupil::code, 5, 1), one_of({"1"}), "14"},
      {slice(&Pupil::code, 3, 1), {Match::Test::equal, {""}}, "345"},
      {slice(&Pupil::code, 1, 3), one_of({"15", "16"}), "34"},
      {slice(&Pupil::code, 1, 2), one_of({"151", "15"}), "123"},
  };
  for (int number = 0; const auto& [key, match, ids] : cases) {
    SCOPED_TRACE(fmt::format("case {}", ++number));
    std::string by_engine, in_memory;
    for (const Pupil& row : everyone().where(key, match).all()) by_engine += std::to_string(row.id);
    for (const Pupil& row : everyone().all()) {
      const Value value = key.position > 0 ? row.code.mid(key.position, key.width) : key.member.get(row);
      if (match.accepts(value)) in_memory += std::to_string(row.id);
    }
    EXPECT_EQ(by_engine, ids);
    EXPECT_EQ(in_memory, ids);
  }
}

TEST_P(Rows, AreWrittenAndPickedByTheThousand) {
  std::vector<Pupil> rows;
  for (int each = 0; each < 6000; ++each) rows.push_back(pupil(std::to_string(each)));
  store->insert_all(rows);
  EXPECT_EQ(everyone().with_ids({rows[5999].id}).first()->code, "5999");

  auto edits = everyone().edit();
  for (Pupil& row : edits) (row.id % 3 == 0 ? row.code : row.name) = "changed";
  edits.remove(*edits.begin());
  edits.add(pupil("7"));
  edits.save();
  EXPECT_EQ(everyone().where(&Pupil::name, "change").count(), 3999);

  const auto many = std::views::iota(0, 70'000);
  const Match any_number = one_of(many, [](int each) { return Text(std::to_string(each)); });
  EXPECT_EQ(everyone().where(&Pupil::code, any_number).set(&Pupil::order, 1), 4000);
  EXPECT_EQ(everyone().where(&Pupil::order, 0).remove(), 2000);
}

TEST_P(Rows, FromOtherProgramsAreReadWithoutHarm) {
  database->execute(R"(INSERT INTO "table" (code, name, score) VALUES ('a  ', '許功蓋許功蓋', 1e300))");
  Pupil row = *everyone().first();
  EXPECT_EQ(row.code, "a");
  EXPECT_EQ(row.score, 0);
  store->update(row, [](Pupil& changed) { changed.order = 1; });
  EXPECT_EQ(everyone().first()->name, "許功蓋許功蓋");
  EXPECT_EQ(store->insert(Pupil{}).id, 2);
}

TEST_P(Rows, OfAnInnerTransactionAreUndoneAlone) {
  {
    Transaction outer(*store);
    store->insert(pupil("kept"));
    {
      const Transaction inner(*store);
      store->insert(pupil("undone"));
    }
    outer.commit();
  }
  {
    const Transaction outer(*store);
    Transaction inner(*store);
    store->insert(pupil("undone"));
    inner.commit();
  }
  EXPECT_FALSE(store->in_transaction());
  EXPECT_THAT(codes(open()->from<Pupil>()), ElementsAre("kept"));
}

TEST_P(Rows, OfARehearsalAreUndoneThoughItsJobCommitted) {
  {
    const Rehearsal rehearsal(*store);
    EXPECT_FALSE(store->in_transaction()) << "so that the job stages its files as if alone";
    Transaction job(*store);
    store->insert(pupil("undone"));
    EXPECT_TRUE(store->in_transaction());
    job.commit();
    EXPECT_FALSE(store->in_transaction());
  }
  EXPECT_EQ(open()->from<Pupil>().count(), 0);
}

TEST_P(Rows, ShowAsATablePageByPage) {
  std::vector<Pupil> rows;
  for (int each = 0; each < 500; ++each) rows.push_back(pupil(fmt::format("{:03}", each)));
  store->insert_all(rows);
  StoreTable table(everyone().order_by({slice(&Pupil::code, 3, 1), descending(&Pupil::code)}));
  EXPECT_EQ(to_text(table.get(0, 0)), "490");

  open()->where(&Pupil::code, "009").remove();
  EXPECT_EQ(to_text(table.get(498, 0)), "019");
  EXPECT_EQ(to_text(table.get(499, 0)), "");

  table.remove(0);
  table.append();
  table.set(499, 1, "許功蓋子");
  EXPECT_EQ(to_text(table.get(499, 1)), "許功蓋");
  table.reload();
  EXPECT_EQ(table.size(), 499);
  EXPECT_EQ(to_text(table.get(0, 1)), "許功蓋");
  EXPECT_EQ(to_text(table.get(1, 0)), "480");
}

}  // namespace
}  // namespace ostrel::testing
