#pragma once

#include "platform/store/store.h"

namespace ostrel {

/// Copies every table of the catalog from one location to another, ids kept, all or nothing. A target that
/// has rows is refused. Returns the number of rows copied.
std::int64_t copy_store(const std::string& from, const std::string& to, const Catalog& catalog);

/// The same between two open stores, reading the source in one transaction of its own.
std::int64_t copy_store(Store& source, Store& target, const GoingOn& going_on = {});

}  // namespace ostrel
