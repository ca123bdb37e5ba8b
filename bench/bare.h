#pragma once

#include <memory>
#include <span>

#include "platform/store/statement.h"
#include "platform/store/store.h"

namespace ostrel::bench {

/// A connection by the engine's own C library, with nothing of the store in between.
class Bare {
 public:
  virtual ~Bare() = default;

  virtual void run(const std::string& script) = 0;
  /// Runs the statements as fast as the engine allows, and looks at every cell that they read.
  virtual void replay(std::span<const Statement> statements) = 0;
  /// Clears away what a rollback leaves behind, so that every run meets the same tables and ids.
  virtual void tidy(const Catalog&) {}
};

std::unique_ptr<Bare> bare_sqlite(const std::string& path);
std::unique_ptr<Bare> bare_postgres(const std::string& url);

}  // namespace ostrel::bench
