#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/folders.h"

namespace ostrel::testing {

/// An empty database of its own for one test, which any number of Stores and processes can open.
class TestDatabase {
 public:
  enum class Engine { sqlite, postgres };

  /// PostgreSQL is there under scripts/with-postgres; skip the test when it is not.
  static bool available(Engine engine);

  explicit TestDatabase(Engine engine = Engine::sqlite);
  ~TestDatabase();

  /// PostgreSQL only: a database of its own with what this one holds, which nobody may then be connected to.
  std::unique_ptr<TestDatabase> copied() const;

  /// What a Store is opened with.
  const std::string& location() const { return location_; }

  /// Runs SQL as another program would.
  void execute(const std::string& script) const;
  /// Takes the store's write lock, and on PostgreSQL every lock on `table`, as another PC's transaction
  /// would, and lets go of them after `held` on the thread that it returns.
  std::jthread locked_elsewhere(const std::string& table, std::chrono::milliseconds held) const;

  /// PostgreSQL only: a login role of the server that is no superuser and inherits nothing, with the password
  /// that the tests' own role logs in with; dropped with the database. Its name is `kind` after the
  /// database's, so that tests beside each other do not share it.
  std::string make_role(const std::string& kind) const;
  /// Where the store is for another role of the server.
  std::string location_as(const std::string& role) const;

  /// PostgreSQL only: cuts every connection and takes no new one, as a stopped server does.
  void stop() const;
  void start() const;
  /// PostgreSQL only: returns once the server has ended every session with the database, as it does when a
  /// client is gone, rolling back what it left undone.
  void wait_until_unused() const;

 private:
  TestDatabase(Engine engine, const std::string& original);

  TempFolder folder_;
  std::string name_;  ///< on the server; empty for SQLite
  std::string location_;
  mutable std::vector<std::string> roles_;
};

}  // namespace ostrel::testing
