/*
 * Gives a test a database and removes it again: a file in a temporary folder for SQLite, or a
 * database on the server that OSTREL_POSTGRES points to. An empty name_ marks SQLite, and the
 * methods choose the engine by it. Commands for the whole server go through administer(), over a
 * short connection to the server's postgres database, because PostgreSQL won't drop the database a
 * session is in.
 */
#include "tests/support/test_database.h"

#include <cctype>
#include <cstdlib>
#include <thread>

#include "platform/store/engine.h"
#include "platform/text/failure.h"

namespace ostrel::testing {
namespace {

const char* server() {
  return std::getenv("OSTREL_POSTGRES");
}

void administer(const std::string& command) {
  open_postgres(fmt::format("{}/postgres", server()), Store::Mode::read_write)->run(command);
}

}  // namespace

bool TestDatabase::available(Engine engine) {
  return engine == Engine::sqlite || server();
}

TestDatabase::TestDatabase(Engine engine) : TestDatabase(engine, "") {}

TestDatabase::TestDatabase(Engine engine, const std::string& original)
    : location_((folder_ / "test.db").string()) {
  if (engine == Engine::sqlite) return;
  name_ = folder_.path().filename().string();
  // The server refuses to copy a template while another session is connected to it, so the
  // original must be unused by now.
  administer(original.empty() ? fmt::format("CREATE DATABASE \"{}\"", name_)
                              : fmt::format("CREATE DATABASE \"{}\" TEMPLATE \"{}\"", name_, original));
  location_ = fmt::format("{}/{}", server(), name_);
}

std::unique_ptr<TestDatabase> TestDatabase::copied() const {
  if (name_.empty()) throw std::logic_error("only a server's database is copied");
  return std::unique_ptr<TestDatabase>(new TestDatabase(Engine::postgres, name_));
}

TestDatabase::~TestDatabase() {
  try {
    // The database goes before its roles: the server won't drop a role that still owns something
    // or holds rights in it.
    if (!name_.empty()) administer(fmt::format("DROP DATABASE \"{}\" WITH (FORCE)", name_));
    for (const std::string& role : roles_) administer(fmt::format("DROP ROLE IF EXISTS {}", role));
  } catch (const Failure& failure) {
    // An exception that left the destructor would end the whole test program, so a failed clean-up
    // is reported as a failed test.
    ADD_FAILURE() << failure.what();
  }
}

void TestDatabase::execute(const std::string& script) const {
  (name_.empty() ? open_sqlite : open_postgres)(location_, Store::Mode::read_write)->run(script);
}

std::jthread TestDatabase::locked_elsewhere(const std::string& table, std::chrono::milliseconds held) const {
  std::unique_ptr<ostrel::Engine> other =
      (name_.empty() ? open_sqlite : open_postgres)(location_, Store::Mode::read_write);
  other->run(name_.empty() ? "BEGIN IMMEDIATE"
                           : fmt::format("BEGIN; LOCK TABLE {} IN ACCESS EXCLUSIVE MODE", table));
  // The lock is already held when the thread starts. The thread owns the connection, and a jthread
  // joins when destroyed, so a caller that drops the result waits out `held`.
  return std::jthread([other = std::move(other), held] {
    std::this_thread::sleep_for(held);
    other->run("COMMIT");
  });
}

std::string TestDatabase::make_role(const std::string& kind) const {
  if (name_.empty()) throw std::logic_error("only a server has roles");
  std::string role = kind + "_";
  // Leaves lower-case letters, digits and underscores, so that the role needs no quotes in SQL:
  // kind "clerk" and database "Tmp-4a" give clerk_tmp_4a.
  for (const char letter : name_)
    role += std::isalnum(static_cast<unsigned char>(letter)) ? static_cast<char>(std::tolower(letter)) : '_';
  const char* password = std::getenv("PGPASSWORD");
  administer(fmt::format("CREATE ROLE {} LOGIN NOSUPERUSER NOINHERIT PASSWORD '{}'", role,
                         password ? password : ""));
  roles_.push_back(role);
  return role;
}

std::string TestDatabase::location_as(const std::string& role) const {
  const std::string own = location_;
  // Replaces all between "://" and "@", a password included: me:pw@host/db becomes clerk@host/db.
  // The server's location must name a user, since substr throws without an "@".
  const std::size_t start = own.find("://") + 3, at = own.find('@', start);
  return own.substr(0, start) + role + own.substr(at);
}

void TestDatabase::stop() const {
  // New connections are barred first; otherwise a client could come back between the two commands.
  administer(fmt::format("ALTER DATABASE \"{}\" ALLOW_CONNECTIONS false", name_));
  administer(fmt::format("SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity WHERE datname = '{}'",
                         name_));
}

void TestDatabase::wait_until_unused() const {
  const auto admin = open_postgres(fmt::format("{}/postgres", server()), Store::Mode::read_write);
  const std::string sessions =
      fmt::format("SELECT count(*) FROM pg_stat_activity WHERE datname = '{}'", name_);
  for (int tried = 0; tried < 500; ++tried) {
    // Only a count of 0 ends the wait, which gives up after 500 tries 10 ms apart, about five
    // seconds.
    bool in_use = true;
    admin->read({.sql = sessions}, [&](const Cells& row) { in_use = row.text(0) != "0"; });
    if (!in_use) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  throw std::runtime_error("the server keeps a session with " + name_);
}

void TestDatabase::start() const {
  administer(fmt::format("ALTER DATABASE \"{}\" ALLOW_CONNECTIONS true", name_));
}

}  // namespace ostrel::testing
