#pragma once

#include "platform/store/engine.h"

namespace ostrel {

/// Refuses a store of a later version. Unless read-only, adds what the store lacks of the catalog, all or
/// nothing; tables and columns that the catalog does not know are left alone.
void migrate(Engine& engine, const Catalog& catalog, Store::Mode mode);

}  // namespace ostrel
