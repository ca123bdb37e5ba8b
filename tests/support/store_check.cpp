/*
 * Has the database examine itself, through amcheck on PostgreSQL and integrity_check on SQLite,
 * and returns "ok" or a complaint.
 */
#include "tests/support/store_check.h"

#include "platform/store/engine.h"
#include "platform/text/failure.h"

namespace ostrel::testing {
namespace {

constexpr const char* every_index = R"(
  SELECT count(bt_index_check(index.oid, true)) FROM pg_index JOIN pg_class index ON index.oid = indexrelid
    JOIN pg_am method ON method.oid = index.relam
  WHERE method.amname = 'btree' AND index.relnamespace = 'public'::regnamespace)";

}  // namespace

std::string check_store(const std::string& location) {
  const bool on_postgres = location.starts_with("postgresql://");
  try {
    const auto engine = (on_postgres ? open_postgres : open_sqlite)(location, Store::Mode::read_write);
    if (on_postgres) engine->run("CREATE EXTENSION IF NOT EXISTS amcheck");
    std::string found;
    engine->read({.sql = on_postgres ? every_index : "PRAGMA integrity_check"}, [&](const Cells& row) {
      // On PostgreSQL the one row is a mere count, and reaching it means that no index raised an
      // error. SQLite may give a row for each problem, of which the first is kept.
      if (found.empty()) found = on_postgres ? "ok" : std::string(row.text(0));
    });
    return found;
  } catch (const Failure& failure) {
    return failure.what();
  }
}

}  // namespace ostrel::testing
