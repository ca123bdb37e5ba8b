/*
 * Measures a job's work and the bare work it is held against, on one steady clock and from a
 * trimmed heap. A Job enters itself in the list on construction; its body is handed a Run, on
 * which it calls timed() and floor(). Destroying the Run puts the kept files back.
 */
#include "bench/harness.h"

#include <fstream>
#include <utility>

#include <malloc.h>

#include "platform/files/replace.h"

namespace ostrel::bench {
namespace {

/// From here on the kernel's high-water mark of this process's memory starts afresh.
void forget_peak_memory() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << 5;
}

int peak_megabytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  int kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

}  // namespace

Run::Run(Office& office) : office(office), store(office.store), root(office.app_root) {}

Run::~Run() {
  // Covers work that threw before timed() could clear the hook.
  store.on_statement = nullptr;
  for (const auto& [file, bytes] : kept_) {
    if (bytes) {
      replace_file(file, *bytes);
    } else {
      std::filesystem::remove(file);
    }
  }
}

void Run::keep_as_it_was(const std::filesystem::path& file) {
  kept_.emplace_back(file, std::filesystem::exists(file) ? std::optional(read_file(file)) : std::nullopt);
}

void Run::timed(const std::function<void()>& work) {
  // Statements recorded so far become the preparation and the list starts empty for the work. A
  // second call would overwrite the preparation with the first call's statements.
  preparation_ = std::exchange(statements_, {});
  forget_peak_memory();
  job_time_ = time_of(work);
  peak_megabytes_ = peak_megabytes();
  store.on_statement = nullptr;
}

void Run::floor(const std::function<void()>& bare_work) {
  own_floor_ += time_of(bare_work);
}

void Run::floor_reads(std::function<void(Bare&)> bare_reads) {
  floor_reads_ = std::move(bare_reads);
}

Job::Job(std::string name, double limit, std::function<void(Run&)> body, Undo undo,
         std::optional<double> server_limit)
    : name(std::move(name)), limit(limit), server_limit(server_limit), body(std::move(body)), undo(undo) {
  all().push_back(this);
}

std::vector<const Job*>& Job::all() {
  // Jobs are namespace-scope objects in several files, initialised in no fixed order between them;
  // a local static exists by the first registration, whichever comes first.
  static std::vector<const Job*> jobs;
  return jobs;
}

Seconds time_of(const std::function<void()>& work) {
  malloc_trim(0);  // jobs and floors alike start without memory that an earlier one has warmed
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

}  // namespace ostrel::bench
