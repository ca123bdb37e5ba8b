#pragma once

#include <filesystem>

#include <sys/types.h>

namespace ostrel::testing {

/// Another program that holds a file locked, in one of the system's ways, until it is killed.
class HeldByAnotherProgram {
 public:
  enum class Way { whole_file, record, record_by_lockf };

  HeldByAnotherProgram(const std::filesystem::path& file, Way way);
  HeldByAnotherProgram(const HeldByAnotherProgram&) = delete;
  HeldByAnotherProgram& operator=(const HeldByAnotherProgram&) = delete;
  ~HeldByAnotherProgram();

 private:
  pid_t child_;
};

}  // namespace ostrel::testing
