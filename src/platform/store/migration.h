#pragma once

#include <set>

#include "platform/store/engine.h"

namespace ostrel {

/// Refuses a store of a later version. Unless read-only, adds what the store lacks of the catalog, all or
/// nothing; tables and columns that the catalog does not know are left alone. A read-only store is left as
/// it is, and the columns that it lacks are returned with their tables.
std::set<std::pair<std::string, std::string>> migrate(Engine& engine, const Catalog& catalog,
                                                      Store::Mode mode);

/// The name of each index of the table and the statement that makes it.
std::vector<std::pair<std::string, std::string>> index_statements(const Schema& schema);

}  // namespace ostrel
