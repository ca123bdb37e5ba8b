#pragma once

#include <filesystem>

#include "platform/store/store.h"

namespace ostrel {

/// Copies the whole store, as it stood at one moment, into a new SQLite file, and checks that file's
/// integrity: on SQLite with the backup API, on PostgreSQL from one repeatable-read snapshot. The file can
/// serve as the data folder's `ostrel.db` of another installation.
void back_up_store(Store& live, const std::filesystem::path& file, const GoingOn& going_on = {});

/// Fails, saying why, unless the SQLite file passes the engine's integrity check.
void check_integrity(const std::filesystem::path& file);

/// The same for a store about to be opened, a location that is no SQLite file or an empty one aside. A
/// damaged file, restored from a broken archive for instance, would fail only at the pages that a job
/// happens to read.
void check_store_file(const std::string& location);

}  // namespace ostrel
