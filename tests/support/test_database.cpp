#include "tests/support/test_database.h"

#include <cstdlib>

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

TestDatabase::TestDatabase(Engine engine) : location_((folder_ / "test.db").string()) {
  if (engine == Engine::sqlite) return;
  name_ = folder_.path().filename().string();
  administer(fmt::format("CREATE DATABASE \"{}\"", name_));
  location_ = fmt::format("{}/{}", server(), name_);
}

TestDatabase::~TestDatabase() {
  try {
    if (!name_.empty()) administer(fmt::format("DROP DATABASE \"{}\" WITH (FORCE)", name_));
  } catch (const Failure& failure) {
    ADD_FAILURE() << failure.what();
  }
}

void TestDatabase::execute(const std::string& script) const {
  (name_.empty() ? open_sqlite : open_postgres)(location_, Store::Mode::read_write)->run(script);
}

void TestDatabase::stop() const {
  administer(fmt::format("ALTER DATABASE \"{}\" ALLOW_CONNECTIONS false", name_));
  administer(fmt::format("SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity WHERE datname = '{}'",
                         name_));
}

void TestDatabase::start() const {
  administer(fmt::format("ALTER DATABASE \"{}\" ALLOW_CONNECTIONS true", name_));
}

}  // namespace ostrel::testing
