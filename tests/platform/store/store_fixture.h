/*
 * Gives the store tests a small table and a fixture that runs them on SQLite and PostgreSQL. SetUp
 * creates the database and then connects store to it; open() adds further connections to the same
 * database, so a test can write from outside. ON_BOTH_ENGINES turns the fixture into a named
 * suite.
 */
#pragma once

#include "platform/store/store.h"
#include "platform/text/failure.h"
#include "tests/support/failures.h"
#include "tests/support/test_database.h"

namespace ostrel::testing {

/// The table and one field bear names that SQL reserves.
struct Pupil : Record {
  OSTREL_TABLE(Pupil, "table", (code, Text, 8), (name, Text, 6), (order, int, 3), (score, Number, 5, 1),
               (born, Date), (left, bool))
  static Indexes<Pupil> indexes() { return {{&Pupil::code}}; }
};

inline Catalog pupils(int version = 1) {
  return {version, {&schema_of<Pupil>()}};
}

inline Pupil pupil(Text code, Text name = {}) {
  return {.code = std::move(code), .name = std::move(name)};
}

inline std::vector<std::string> codes(const Query<Pupil>& query) {
  std::vector<std::string> codes;
  for (const Pupil& row : query.all()) codes.push_back(row.code.str());
  return codes;
}

/// Runs each test on both engines.
class OnBothEngines : public ::testing::TestWithParam<TestDatabase::Engine> {
 protected:
  // GTEST_SKIP returns from here, leaving database and store empty; the test body is then not run.
  void SetUp() override {
    if (!TestDatabase::available(GetParam())) GTEST_SKIP() << "needs scripts/with-postgres";
    database.emplace(GetParam());
    store = open();
  }

  std::unique_ptr<Store> open() const { return std::make_unique<Store>(database->location(), pupils()); }
  Query<Pupil> everyone() const { return store->from<Pupil>(); }
  bool on_postgres() const { return GetParam() == TestDatabase::Engine::postgres; }

  // Declared before store, so that on destruction the connection closes before its database goes.
  // It is optional because it can be made only once the engine is known to be available.
  std::optional<TestDatabase> database;
  std::unique_ptr<Store> store;
};

// Test names come from the position in Values, not from the engine, so sqlite has to stay first.
#define ON_BOTH_ENGINES(Suite)                                                                              \
  class Suite : public OnBothEngines {};                                                                    \
  INSTANTIATE_TEST_SUITE_P(, Suite,                                                                         \
                           ::testing::Values(TestDatabase::Engine::sqlite, TestDatabase::Engine::postgres), \
                           [](const auto& each) { return each.index == 0 ? "sqlite" : "postgres"; })

}  // namespace ostrel::testing
