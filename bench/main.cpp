#include <cstdlib>
#include <map>

#include <benchmark/benchmark.h>

#include "bench/bench.h"
#include "platform/store/copy.h"
#include "school/tables.h"

namespace ostrel::bench {
namespace {

constexpr int rounds = 3;

/// The best times of a job's rounds, which are the least disturbed.
struct Line {
  const Job* job;
  std::string engine;
  Bench::Times best{Seconds::max(), Seconds::max()};
  std::size_t statements = 0;
  std::string error;

  double ratio() const { return best.job / best.floor; }
  bool passes() const { return error.empty() && ratio() <= job->limit; }
};

std::unique_ptr<Bench> open_bench(const std::filesystem::path& root, const std::string& engine) {
  const std::string file = (root / "data" / "ostrel.db").string();
  if (engine == "sqlite") return std::make_unique<Bench>(root, file, bare_sqlite(file));
  const std::string url = fmt::format("{}/postgres", std::getenv("OSTREL_POSTGRES"));
  copy_store(file, url, catalog());
  auto bare = bare_postgres(url);
  bare->run("ANALYZE");
  return std::make_unique<Bench>(root, url, std::move(bare));
}

void measure(benchmark::State& state, Bench& bench, Line& line) {
  const Bench::Recording recording = bench.record(*line.job);
  line.statements = recording.statements.size();
  for (auto _ : state) {
    const Bench::Times times = bench.measure(*line.job, recording);
    line.best = {std::min(line.best.job, times.job), std::min(line.best.floor, times.floor)};
    state.SetIterationTime(times.job.count());
  }
  state.counters["ratio"] = line.ratio();
}

void print(const std::vector<Line>& lines) {
  fmt::print("\n{:<48}{:<10}{:>11}{:>10}{:>10}{:>7}{:>7}\n", "job", "engine", "statements", "job ms",
             "floor ms", "ratio", "limit");
  for (const Line& line : lines) {
    fmt::print("{:<48}{:<10}", line.job->name, line.engine);
    if (!line.error.empty()) {
      fmt::print("FAILED: {}\n", line.error);
      continue;
    }
    fmt::print("{:>11}{:>10.1f}{:>10.1f}{:>7.2f}{:>7.1f}{}\n", line.statements, line.best.job.count() * 1000,
               line.best.floor.count() * 1000, line.ratio(), line.job->limit,
               line.passes() ? "" : "  TOO SLOW");
  }
}

bool run_jobs(const std::filesystem::path& root) {
  std::map<std::string, std::unique_ptr<Bench>> benches;
  std::vector<Line> lines;
  std::vector<std::string> engines{"sqlite"};
  if (std::getenv("OSTREL_POSTGRES")) engines.push_back("postgres");
  for (const Job* job : Job::all()) {
    for (const std::string& engine : engines) {
      const auto run = [&, job](benchmark::State& state) {
        Line& line = lines.emplace_back(job, engine);
        try {
          if (!benches[engine]) benches[engine] = open_bench(root, engine);
          measure(state, *benches[engine], line);
        } catch (const std::exception& failure) {
          line.error = failure.what();
          state.SkipWithError(failure.what());
        }
      };
      benchmark::RegisterBenchmark((job->name + "/" + engine).c_str(), run)
          ->UseManualTime()
          ->Iterations(rounds)
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  print(lines);
  return std::ranges::all_of(lines, &Line::passes);
}

}  // namespace
}  // namespace ostrel::bench

int main(int count, char** arguments) {
  benchmark::Initialize(&count, arguments);
  if (count != 2) {
    fmt::print(stderr, "usage: ostrel-bench SCHOOL_FOLDER [--benchmark_filter=REGEX]\n");
    return 2;
  }
  return ostrel::bench::run_jobs(arguments[1]) ? 0 : 1;
}
