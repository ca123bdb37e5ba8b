#include "bench/harness.h"

#include <utility>

namespace ostrel::bench {

Run::Run(Store& store, std::filesystem::path root) : store(store), root(std::move(root)) {}

Run::~Run() {
  store.on_statement = nullptr;
}

void Run::timed(const std::function<void()>& work) {
  preparation_ = std::exchange(statements_, {});
  job_time_ = time_of(work);
  store.on_statement = nullptr;
}

void Run::floor(const std::function<void()>& bare_work) {
  own_floor_ += time_of(bare_work);
}

Job::Job(std::string name, double limit, std::function<void(Run&)> body)
    : name(std::move(name)), limit(limit), body(std::move(body)) {
  all().push_back(this);
}

std::vector<const Job*>& Job::all() {
  static std::vector<const Job*> jobs;
  return jobs;
}

Seconds time_of(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

}  // namespace ostrel::bench
