/*
 * Opens a bench for a number of years and an engine, and keeps it for later calls. The SQLite file
 * is also the source for PostgreSQL, whose database is filled from it.
 */
#include "bench/schools.h"

#include <cstdlib>

#include "platform/store/copy.h"
#include "school/tables.h"

namespace ostrel::bench {
namespace {

std::unique_ptr<Bench> open_bench(const std::filesystem::path& root, int years, const std::string& engine) {
  const std::string file = (root / "data" / "ostrel.db").string();
  if (engine == "sqlite") return std::make_unique<Bench>(root, file, bare_sqlite(file));

  // Every engine but "sqlite" comes here and needs OSTREL_POSTGRES, which `engines()` checks
  // before offering "postgres".
  const std::string server = std::getenv("OSTREL_POSTGRES");
  bare_postgres(server + "/postgres")->run(fmt::format("CREATE DATABASE school{}", years));
  const std::string url = fmt::format("{}/school{}", server, years);
  copy_store(file, url, catalog());
  auto bare = bare_postgres(url);
  // Gives the planner statistics on the rows just copied.
  bare->run("ANALYZE");
  return std::make_unique<Bench>(root, url, std::move(bare));
}

}  // namespace

std::vector<std::string> Schools::engines() {
  if (std::getenv("OSTREL_POSTGRES")) return {"sqlite", "postgres"};
  return {"sqlite"};
}

Bench& Schools::with(int years, const std::string& engine) {
  // A missing key gets a null pointer, which stays null if opening throws, so the next call tries
  // again.
  std::unique_ptr<Bench>& bench = benches_[{years, engine}];
  if (!bench) bench = open_bench(folder_ / std::to_string(years), years, engine);
  return *bench;
}

}  // namespace ostrel::bench
