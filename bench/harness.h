#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "framework/utility/office.h"
#include "platform/print/printout.h"
#include "platform/store/statement.h"

namespace ostrel::bench {

class Bare;

using Seconds = std::chrono::duration<double>;

/// One run of a job on the large school. Whatever it writes to the store is rolled back afterwards.
class Run {
 public:
  explicit Run(Office& office);
  Run(const Run&) = delete;
  ~Run();

  /// The work that is measured; what the job does before it is preparation. The reads and writes of this
  /// work are recorded, and their bare replay is the floor. Call it once.
  void timed(const std::function<void()>& work);
  /// Adds to the floor the least that can be done of what is not the store's, such as writing cells.
  void floor(const std::function<void()>& bare_work);
  /// Puts reads written for the floor in place of the job's own statements, which the floor otherwise
  /// replays: for a job that should read what its output needs and no more, so that reading more shows in
  /// its ratio. They run by the engine's C library inside the floor's transaction.
  void floor_reads(std::function<void(Bare&)> bare_reads);

  /// Puts the file back as it is now once the job is over, as the store's rows are put back.
  void keep_as_it_was(const std::filesystem::path& file);

  /// The files that the job has handed to the clerk.
  const std::vector<std::filesystem::path>& documents() const { return documents_; }
  /// What it has given the clerk to print.
  const std::vector<Printout>& printouts() const { return printouts_; }

  Office& office;  ///< its clerk says yes to every question
  Store& store;
  const std::filesystem::path root;  ///< the school's installation

 private:
  friend class Bench;

  std::vector<std::filesystem::path> documents_;
  std::vector<Printout> printouts_;
  std::vector<Statement> preparation_, statements_;
  std::function<void(Bare&)> floor_reads_;
  std::vector<std::pair<std::filesystem::path, std::optional<std::string>>> kept_;
  Seconds job_time_{}, own_floor_{};
  int peak_megabytes_ = 0;
};

/// Defining one, in any file of this folder, adds it to the benchmark:
///
///     const Job marking{"mark every class", 2, [](Run& run) {
///       run.store.from<Class>().set(&Class::cl_mark1, "");
///       run.timed([&] { mark_all(run.store); });
///     }};
struct Job {
  /// Whether the job and its floor run in a transaction that is rolled back, or outside any, as must one
  /// that compacts the store and changes none of its rows.
  enum class Undo { rollback, none };

  /// The job may take `limit` times its floor; on PostgreSQL `server_limit` where a job's limit is that of
  /// an SQLite facility that a server does not have.
  Job(std::string name, double limit, std::function<void(Run&)> body, Undo undo = Undo::rollback,
      std::optional<double> server_limit = {});

  static std::vector<const Job*>& all();
  double limit_on(std::string_view engine) const {
    return engine == "sqlite" ? limit : server_limit.value_or(limit);
  }

  std::string name;
  double limit;
  std::optional<double> server_limit;
  std::function<void(Run&)> body;
  Undo undo;
};

Seconds time_of(const std::function<void()>& work);

}  // namespace ostrel::bench
