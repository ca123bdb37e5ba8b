/*
 * Talks to SQLite through its C interface alone, with one connection and a store of prepared
 * statements keyed by their SQL. Both replay and read take a statement from that store, step
 * through its rows and reset it for the next use. Results other than SQLITE_OK that reach check
 * become exceptions with the connection's message.
 */
#include <map>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "bench/bare.h"
#include "platform/store/engine.h"

namespace ostrel::bench {
namespace {

void bind_one(sqlite3_stmt* to, int place, const Parameter& parameter) {
  if (const auto* text = std::get_if<std::string>(&parameter)) {
    // SQLITE_STATIC makes no copy, so the text must stay in place while the statement runs; in
    // replay it belongs to the recorded statement.
    sqlite3_bind_text(to, place, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
  } else if (const auto* whole = std::get_if<std::int64_t>(&parameter)) {
    sqlite3_bind_int64(to, place, *whole);
  } else if (const auto* number = std::get_if<Number>(&parameter)) {
    sqlite3_bind_double(to, place, number->to_double());
  } else {
    sqlite3_bind_null(to, place);
  }
}

// Fetches each value so that the floor pays for reading it: text as text, everything else as a
// double.
void look_at_row(sqlite3_stmt* row) {
  for (int column = 0, columns = sqlite3_column_count(row); column < columns; ++column) {
    sqlite3_value* value = sqlite3_column_value(row, column);
    if (sqlite3_value_type(value) == SQLITE_TEXT) {
      benchmark::DoNotOptimize(sqlite3_value_text(value));
    } else {
      benchmark::DoNotOptimize(sqlite3_value_double(value));
    }
  }
}

class BareSqlite final : public Bare {
 public:
  explicit BareSqlite(const std::string& path) {
    sqlite3* opened = nullptr;
    // Without the create flag a missing file isn't made. NOMUTEX means that two threads must not
    // use this connection at once.
    sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    database_.reset(opened);
    // A negative size counts in KiB, so this allows 64 MiB of pages.
    run("PRAGMA cache_size = -65536");
  }

  void run(const std::string& script) override {
    check(sqlite3_exec(database_.get(), script.c_str(), nullptr, nullptr, nullptr));
  }

  void replay(std::span<const Statement> statements) override {
    for (const Statement& statement : statements) {
      sqlite3_stmt* const running = prepared(statement.sql);
      const int each = static_cast<int>(statement.parameters_each());
      // Runs on through the parameters of all the repetitions: with two each, the second time
      // starts at the third.
      auto next = statement.parameters.begin();
      for (std::size_t time = 0; time < statement.times; ++time) {
        for (int place = 1; place <= each; ++place) bind_one(running, place, *next++);
        while (sqlite3_step(running) == SQLITE_ROW) look_at_row(running);
        // Stepping stops at the end or at an error alike; the reset returns the error of the last
        // step, so this is where a failure is noticed. It also frees the statement for new
        // bindings.
        check(sqlite3_reset(running));
      }
    }
  }

  void read(const std::string& sql,
            const std::function<void(std::span<const std::string_view>)>& visit) override {
    sqlite3_stmt* const running = prepared(sql);
    std::vector<std::string_view> cells(sqlite3_column_count(running));
    while (sqlite3_step(running) == SQLITE_ROW) {
      for (int column = 0; column < std::ssize(cells); ++column) {
        sqlite3_value* value = sqlite3_column_value(running, column);
        // The text is asked for before its size, because this call may convert the value and the
        // size must be that of the converted text. The view lasts only until the next step.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        cells[column] = text ? std::string_view(text, sqlite3_value_bytes(value)) : "";
      }
      visit(cells);
    }
    check(sqlite3_reset(running));
  }

 private:
  sqlite3_stmt* prepared(const std::string& sql) {
    auto& kept = prepared_[sql];
    sqlite3_stmt* fresh = nullptr;
    // When this fails the entry stays empty, so the same SQL is prepared anew next time.
    if (!kept) check(sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &fresh, nullptr));
    if (fresh) kept.reset(fresh);
    return kept.get();
  }

  void check(int result) const {
    if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(database_.get()));
  }

  // Declared before the statements and so destroyed after them; sqlite3_close refuses a connection
  // that still has unfinalized statements.
  std::unique_ptr<sqlite3, Releaser<sqlite3_close>> database_;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Releaser<sqlite3_finalize>>> prepared_;
};

}  // namespace

std::unique_ptr<Bare> bare_sqlite(const std::string& path) {
  return std::make_unique<BareSqlite>(path);
}

}  // namespace ostrel::bench
