#pragma once

#include <csignal>
#include <string>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "platform/text/failure.h"

namespace ostrel::testing {

inline auto FailsSaying(const std::string& piece) {
  return ::testing::ThrowsMessage<Failure>(::testing::HasSubstr(piece));
}

/// While it lives, no file of this process grows past a size.
class SmallDisk {
 public:
  explicit SmallDisk(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit small{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~SmallDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit before_{};
};

}  // namespace ostrel::testing
