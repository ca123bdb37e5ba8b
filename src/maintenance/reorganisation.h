#pragma once

#include "framework/utility/office.h"

namespace ostrel::maintenance {

/// Drops the rows marked deleted and keeps every other byte as it lies. The file is locked while it is
/// read, and the packed one is staged and renamed in its place. Returns whether a row was dropped.
bool pack_dbf(const std::filesystem::path& file);

/// Rebuilds the folder's tables without the room of their deleted rows, holding them all alone first. In
/// the data folder the store's tables are reindexed and compacted, their ids kept; then every .dbf file of
/// the folder is packed, but for one with an index file of its own stem beside it, which packing would
/// leave pointing at other rows. `now_at` is told each table as its turn comes. Returns the files left
/// alone.
std::vector<std::filesystem::path> reorganise_folder(Office& office, const std::filesystem::path& folder,
                                                     const std::function<void(std::string_view)>& now_at);

}  // namespace ostrel::maintenance
