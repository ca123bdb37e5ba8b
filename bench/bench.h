#pragma once

#include "bench/bare.h"
#include "bench/harness.h"

namespace ostrel::bench {

/// The large school on one engine, where jobs and their floors are timed.
class Bench {
 public:
  struct Times {
    Seconds job, floor;
  };
  struct Recording {
    std::vector<Statement> preparation, statements;
  };

  Bench(std::filesystem::path root, const std::string& location, std::unique_ptr<Bare> bare);

  /// Runs the job untimed, to learn what it reads and writes.
  Recording record(const Job& job);
  Times measure(const Job& job, const Recording& recording);

 private:
  void run_and_undo(const Job& job, Run& run);
  Seconds floor_of(const Recording& recording);

  std::filesystem::path root_;
  Store store_;
  std::unique_ptr<Bare> bare_;
};

}  // namespace ostrel::bench
