#pragma once

#include "bench/bare.h"
#include "bench/harness.h"

namespace ostrel::bench {

class AgreeableClerk : public Clerk {
 public:
  void show(const Message&) override {}
  Answer answer(const Question&) override { return Answer::yes; }
  std::optional<std::filesystem::path> choose(const PathRequest&) override { return {}; }
  bool open_document(const std::filesystem::path& file) override {
    documents->push_back(file);
    return true;
  }

  std::vector<std::filesystem::path>* documents = nullptr;
  std::vector<Printout>* printouts = nullptr;

 protected:
  void send_to_print(const Printout& printout, PrintTo) override { printouts->push_back(printout); }
};

/// The large school on one engine, where jobs and their floors are timed.
class Bench {
 public:
  struct Times {
    Seconds job, floor;
    int peak_megabytes = 0;
  };
  struct Recording {
    std::vector<Statement> preparation, statements;
  };

  Bench(const std::filesystem::path& root, const std::string& location, std::unique_ptr<Bare> bare);

  /// Runs the job untimed, to learn what it reads and writes.
  Recording record(const Job& job);
  Times measure(const Job& job, const Recording& recording);

  Office& office() { return office_; }

 private:
  void run_and_undo(const Job& job, Run& run);
  Seconds floor_of(const Job& job, const Recording& recording, const Run& run);

  AgreeableClerk clerk_;
  Office office_;
  std::unique_ptr<Bare> bare_;
};

}  // namespace ostrel::bench
