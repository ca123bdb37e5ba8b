/*
 * Runs the benchmark program: it sets Qt up without a display, opens the schools folder and lets
 * the filter choose between jobs, screen openings and answers. run_jobs registers a benchmark for
 * each job on each engine; the library then calls the lambda, which fills a Line through
 * measure(), and print() turns the lines into a table. Only the jobs' ratios and errors decide
 * between exit codes 0 and 1; wrong arguments give 2.
 */
#include <QApplication>

#include <benchmark/benchmark.h>

#include "bench/answers.h"
#include "bench/openings.h"
#include "framework/corvel/look.h"

namespace ostrel::bench {
namespace {

constexpr int rounds = 3;

/// The best times of a job's rounds, which are the least disturbed.
struct Line {
  const Job* job;
  std::string engine;
  Bench::Times best{Seconds::max(), Seconds::max()};
  Seconds with_three_years = Seconds::max();
  std::size_t statements = 0;
  std::string error;

  double ratio() const { return best.job / best.floor; }
  // The error has to be looked at first: a job that threw before its first round still holds the
  // maximum in both times, a ratio of 1 that would pass.
  bool passes() const { return error.empty() && ratio() <= job->limit_on(engine); }
};

void measure(benchmark::State& state, Schools& schools, Line& line) {
  Bench& bench = schools.with(10, line.engine);
  const Bench::Recording recording = bench.record(*line.job);
  line.statements = recording.statements.size();
  for (auto _ : state) {
    const Bench::Times times = bench.measure(*line.job, recording);
    // The two minima are taken apart and may come from different rounds: 30/10, 24/12 and 27/9 ms
    // give 24 over 9, a ratio of 2.67. The peak memory is that of the last round.
    line.best = {std::min(line.best.job, times.job), std::min(line.best.floor, times.floor),
                 times.peak_megabytes};
    line.with_three_years =
        std::min(line.with_three_years, schools.with(3, line.engine).measure(*line.job, {}).job);
    // The library is told the ten-year job's time alone; the floor and the three-year run also
    // happen inside the iteration but are not counted.
    state.SetIterationTime(times.job.count());
  }
  state.counters["ratio"] = line.ratio();
}

void print(const std::vector<Line>& lines) {
  fmt::print("\n{:<52}{:<10}{:>11}{:>9}{:>10}{:>7}{:>7}{:>8}{:>9}\n", "job", "engine", "statements", "job ms",
             "floor ms", "ratio", "limit", "growth", "peak MB");
  for (const Line& line : lines) {
    fmt::print("{:<52}{:<10}", line.job->name, line.engine);
    if (!line.error.empty()) {
      fmt::print("FAILED: {}\n", line.error);
      continue;
    }
    fmt::print("{:>11}{:>9.1f}{:>10.1f}{:>7.2f}{:>7.1f}{:>8.2f}{:>9}{}\n", line.statements,
               line.best.job.count() * 1000, line.best.floor.count() * 1000, line.ratio(),
               line.job->limit_on(line.engine), line.best.job / line.with_three_years,
               line.best.peak_megabytes, line.passes() ? "" : "  TOO SLOW");
  }
}

bool run_jobs(Schools& schools) {
  std::vector<Line> lines;
  for (const std::string& engine : Schools::engines()) {
    for (const Job* job : Job::all()) {
      // The job and the engine are copied because the lambda runs after these loops have ended;
      // lines is held by reference and outlives the run below.
      const auto run = [&, job, engine](benchmark::State& state) {
        Line& line = lines.emplace_back(job, engine);
        try {
          measure(state, schools, line);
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

/// The filter "screens" picks the openings alone, and "answers" the screens of the long jobs.
bool run(const std::filesystem::path& folder) {
  Schools schools(folder);
  const std::string filter = benchmark::GetBenchmarkFilter();
  if (filter == "answers") {
    for (const std::string& engine : Schools::engines()) print_answers(schools, engine);
    return true;
  }
  const bool passed = filter == "screens" || run_jobs(schools);
  if (filter.empty() || filter == "screens")
    for (const std::string& engine : Schools::engines()) print_openings(schools, engine);
  return passed;
}

}  // namespace
}  // namespace ostrel::bench

int main(int count, char** arguments) {
  // Takes the library's own flags out of the arguments, so that the count checked next is the
  // program's name and the folder.
  benchmark::Initialize(&count, arguments);
  if (count != 2) {
    fmt::print(stderr, "usage: ostrel-bench SCHOOLS_FOLDER [--benchmark_filter=REGEX]\n");
    return 2;
  }
  // Has to be set before the QApplication is constructed, which picks its platform then.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "*.warning=false");
  const QApplication application(count, arguments);
  ostrel::dress_application();
  return ostrel::bench::run(arguments[1]) ? 0 : 1;
}
