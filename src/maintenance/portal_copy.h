#pragma once

#include <filesystem>
#include <functional>

#include "framework/utility/office.h"
#include "framework/utility/runs.h"

/// The exchange with the web portal, which reads its own folder of .dbf files.
namespace ostrel::maintenance {

/// Not a table: the description of the tables that the portal is given, written as ostrel.dbf.
inline constexpr const char* description_file = "ostrel";

/// The tables that this program writes into the portal's folder, by copy or by merge.
std::span<const char* const> portal_tables();

// Each file of the portal's folder is staged beside it and noted in the office's store, so that the next
// start removes what a stopped run leaves; a file that another program holds locked is left as it is.

/// Writes the description of portal_tables as ostrel.dbf into the folder.
void write_description(Store& store, const std::filesystem::path& folder);

/// Writes the table whole as <name>.dbf into the folder. Returns where characters were lost.
std::string write_portal_copy(Store& from, const std::string& table, const std::filesystem::path& folder,
                              Store& notes, const std::function<void()>& meanwhile = {});

/// Writes each of these tables, in this order, whole as <name>.dbf into the folder, in the local layout,
/// secrets blank; all are read from one snapshot of the store. `description_file` writes the description.
/// `starting` is told each name before its file is written, and false stops the copy there with Cancelled;
/// `meanwhile` is called at each piece of a file. A failure or a stop leaves the files done before it, each
/// whole. Returns where characters were lost.
Warnings copy_to_portal(Office& office, const std::filesystem::path& folder,
                        std::span<const std::string> tables,
                        const std::function<bool(const std::string&)>& starting = {},
                        const std::function<void()>& meanwhile = {});

/// Copies comment.dbf, which another program keeps in the data folder, into the portal's folder.
void copy_comments(Office& office, const std::filesystem::path& folder);

}  // namespace ostrel::maintenance
