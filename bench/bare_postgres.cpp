/*
 * Talks to PostgreSQL through libpq alone, with one connection for everything. Scripts and reads
 * go through PQexec and wait for their result, while replay queues its statements in a pipeline
 * and then collects the results up to the sync mark. Statements are prepared once per connection
 * and found again by their SQL. Errors from the server come out as exceptions.
 */
#include <map>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include "bench/bare.h"
#include "platform/store/engine.h"

namespace ostrel::bench {
namespace {

using Result = std::unique_ptr<PGresult, Releaser<PQclear>>;

class BarePostgres final : public Bare {
 public:
  // A failed connection shows in this first script: PQexec then gives no result, which counts as a
  // fatal error and makes look_at throw.
  explicit BarePostgres(const std::string& url) : connection_(PQconnectdb(url.c_str())) {
    run("SET jit = off");
  }

  void run(const std::string& script) override { look_at(Result(PQexec(link(), script.c_str()))); }

  /// All in one pipeline, so a job that goes to the server row by row is not excused by its floor.
  void replay(std::span<const Statement> statements) override {
    PQenterPipelineMode(link());
    for (const Statement& statement : statements) send(statement);
    PQpipelineSync(link());
    // In a pipeline a null result only ends one statement's results, so the loop goes on until the
    // sync mark. With the connection lost that mark would never come, so the null then goes to
    // look_at, which throws.
    for (Result result; !result || PQresultStatus(result.get()) != PGRES_PIPELINE_SYNC;) {
      result.reset(PQgetResult(link()));
      if (result || PQstatus(link()) != CONNECTION_OK) look_at(result);
    }
    // PQexec is refused in pipeline mode, so run and read need the connection back in its normal
    // mode.
    PQexitPipelineMode(link());
  }

  // The views point into the result and the vector is reused for each row, so visit must copy what
  // it wants to keep. A null comes as empty text.
  void read(const std::string& sql,
            const std::function<void(std::span<const std::string_view>)>& visit) override {
    const Result result(PQexec(link(), sql.c_str()));
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK) throw std::runtime_error(PQerrorMessage(link()));
    std::vector<std::string_view> cells(PQnfields(result.get()));
    for (int row = 0, rows = PQntuples(result.get()); row < rows; ++row) {
      for (int column = 0; column < std::ssize(cells); ++column)
        cells[column] = {PQgetvalue(result.get(), row, column),
                         static_cast<std::size_t>(PQgetlength(result.get(), row, column))};
      visit(cells);
    }
  }

  void tidy(const Catalog& catalog) override {
    run("VACUUM");
    for (const Schema* schema : catalog.tables) {
      // A rollback doesn't turn sequences back. If the highest id is 500 and 40 inserts were
      // undone, the sequence stands at 540; this sets it to 500 and the next row gets 501.
      run(fmt::format(
          R"(SELECT setval(pg_get_serial_sequence('"{0}"', 'id'), coalesce(max(id), 1)) FROM "{0}")",
          schema->name));
    }
  }

 private:
  PGconn* link() const { return connection_.get(); }

  void send(const Statement& statement) {
    // Names are the map's sizes as text: "0", "1" and so on. Prepared statements outlive a
    // rollback, so a name stays good for later replays.
    const auto [named, is_new] = names_.try_emplace(statement.sql, std::to_string(names_.size()));
    const char* const name = named->second.c_str();
    if (is_new) PQsendPrepare(link(), name, statement.sql.c_str(), 0, nullptr);
    const std::size_t each = statement.parameters_each();
    for (std::size_t time = 0; time < statement.times; ++time) {
      // With two parameters each and three times, the slices start at 0, 2 and 4.
      const auto* values = arguments_.of(std::span(statement.parameters).subspan(time * each, each));
      PQsendQueryPrepared(link(), name, static_cast<int>(each), values, nullptr, nullptr, 0);
    }
  }

  void look_at(const Result& result) const {
    if (PQresultStatus(result.get()) == PGRES_FATAL_ERROR) throw std::runtime_error(PQerrorMessage(link()));
    const int rows = PQntuples(result.get()), columns = PQnfields(result.get());
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column)
        benchmark::DoNotOptimize(PQgetvalue(result.get(), row, column));
    }
  }

  std::unique_ptr<PGconn, Releaser<PQfinish>> connection_;
  std::map<std::string, std::string> names_;
  TextArguments arguments_;
};

}  // namespace

std::unique_ptr<Bare> bare_postgres(const std::string& url) {
  return std::make_unique<BarePostgres>(url);
}

}  // namespace ostrel::bench
