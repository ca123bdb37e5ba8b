#pragma once

#include <functional>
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
  /// Hands over each row that the statement reads, its cells as the engine spells them; NULL is empty.
  virtual void read(const std::string& sql,
                    const std::function<void(std::span<const std::string_view>)>& row) = 0;
  /// Clears away what a rollback leaves behind, so that every run meets the same tables and ids.
  virtual void tidy(const Catalog&) {}
};

/// Statements written for a floor, sent as one batch, each read whole with every cell looked at.
inline void read_written(Bare& bare, const std::vector<std::string>& sql) {
  std::vector<Statement> statements;
  for (const std::string& each : sql) statements.push_back({.sql = each});
  bare.replay(statements);
}

std::unique_ptr<Bare> bare_sqlite(const std::string& path);
std::unique_ptr<Bare> bare_postgres(const std::string& url);

}  // namespace ostrel::bench
