/*
 * Runs a job on the office's store, undoes it and times its floor on a bare connection to the same
 * school. A recording comes first, since the floor replays the statements it caught. Job and floor
 * both begin from tidied tables.
 */
#include "bench/bench.h"

#include "school/tables.h"

namespace ostrel::bench {

Bench::Bench(const std::filesystem::path& root, const std::string& location, std::unique_ptr<Bare> bare)
    : office_(root, clerk_, location), bare_(std::move(bare)) {
  bare_->tidy(catalog());
}

Bench::Recording Bench::record(const Job& job) {
  Run run(office_);
  office_.store.on_statement = [&](const Statement& statement) { run.statements_.push_back(statement); };
  run_and_undo(job, run);
  return {std::move(run.preparation_), std::move(run.statements_)};
}

Bench::Times Bench::measure(const Job& job, const Recording& recording) {
  Run run(office_);
  run_and_undo(job, run);
  return {run.job_time_, floor_of(job, recording, run) + run.own_floor_, run.peak_megabytes_};
}

void Bench::run_and_undo(const Job& job, Run& run) {
  clerk_.documents = &run.documents_;
  clerk_.printouts = &run.printouts_;
  {
    // The block ends the rehearsal before the settings are followed again and the bare connection
    // tidies, so both come after the undo.
    std::optional<Rehearsal> never_committed;
    if (job.undo == Job::Undo::rollback) never_committed.emplace(office_.store);
    job.body(run);
  }
  for (const std::filesystem::path& file : run.documents_) std::filesystem::remove(file);
  office_.follow_settings();
  bare_->tidy(catalog());
}

Seconds Bench::floor_of(const Job& job, const Recording& recording, const Run& run) {
  // A floor with reads of its own takes the place of the replay. The preparation is replayed
  // outside the clock but in the same transaction, so the reads see its changes and the rollback
  // removes them.
  if (run.floor_reads_) {
    bare_->run("BEGIN");
    bare_->replay(recording.preparation);
    const Seconds time = time_of([&] { run.floor_reads_(*bare_); });
    bare_->run("ROLLBACK");
    bare_->tidy(catalog());
    return time;
  }
  if (recording.statements.empty()) return {};
  // Such statements, as VACUUM, take no parameters and run in no transaction, not even a pipeline's.
  if (job.undo == Job::Undo::none) {
    return time_of([&] {
      for (const Statement& statement : recording.statements) bare_->run(statement.sql);
    });
  }
  bare_->run("BEGIN");
  bare_->replay(recording.preparation);
  const Seconds time = time_of([&] { bare_->replay(recording.statements); });
  bare_->run("ROLLBACK");
  bare_->tidy(catalog());
  return time;
}

}  // namespace ostrel::bench
