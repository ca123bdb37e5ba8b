#pragma once

#include <filesystem>
#include <span>

#include "platform/store/store.h"

namespace ostrel::maintenance {

/// The names of the nine programs that take the predecessor system's tables in, in the order they run.
std::vector<std::string> predecessor_programs();

/// Runs the programs named, by name or by their number in the order, or all nine, in that order, on the
/// predecessor's tables in `folder`. Every table and field that they read is checked, and every table that
/// they write is held alone, before the first change; all run in one transaction. Returns the rows that
/// each program read and wrote, and what was taken other than as it stood.
std::string import_predecessor(Store& store, const std::filesystem::path& folder,
                               std::span<const std::string> chosen);

}  // namespace ostrel::maintenance
