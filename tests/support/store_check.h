#pragma once

#include <string>

namespace ostrel::testing {

/// What the engine's own check of the store at `location` finds, through a connection of its own: "ok", or
/// the first fault. On PostgreSQL every index is checked against its table.
std::string check_store(const std::string& location);

}  // namespace ostrel::testing
