#include "bench/bench.h"

#include "school/tables.h"

namespace ostrel::bench {

Bench::Bench(std::filesystem::path root, const std::string& location, std::unique_ptr<Bare> bare)
    : root_(std::move(root)), store_(location, catalog()), bare_(std::move(bare)) {
  bare_->tidy(catalog());
}

Bench::Recording Bench::record(const Job& job) {
  Run run(store_, root_);
  store_.on_statement = [&](const Statement& statement) { run.statements_.push_back(statement); };
  run_and_undo(job, run);
  return {std::move(run.preparation_), std::move(run.statements_)};
}

Bench::Times Bench::measure(const Job& job, const Recording& recording) {
  Run run(store_, root_);
  run_and_undo(job, run);
  return {run.job_time_, floor_of(recording) + run.own_floor_};
}

void Bench::run_and_undo(const Job& job, Run& run) {
  {
    const Transaction never_committed(store_);
    job.body(run);
  }
  bare_->tidy(catalog());
}

Seconds Bench::floor_of(const Recording& recording) {
  if (recording.statements.empty()) return {};
  bare_->run("BEGIN");
  bare_->replay(recording.preparation);
  const Seconds time = time_of([&] { bare_->replay(recording.statements); });
  bare_->run("ROLLBACK");
  bare_->tidy(catalog());
  return time;
}

}  // namespace ostrel::bench
