#pragma once

#include <map>

#include "bench/bench.h"

namespace ostrel::bench {

/// The large school with 1, 3 and 10 years on file, on each engine; each is set up when it is first asked
/// for.
class Schools {
 public:
  explicit Schools(std::filesystem::path folder) : folder_(std::move(folder)) {}

  static std::vector<std::string> engines();
  Bench& with(int years, const std::string& engine);

 private:
  std::filesystem::path folder_;
  std::map<std::pair<int, std::string>, std::unique_ptr<Bench>> benches_;
};

}  // namespace ostrel::bench
