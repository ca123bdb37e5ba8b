#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "framework/utility/office.h"

/// The backup: ZIP archives of the data folder and of the portal's folder, named after the day.
namespace ostrel::maintenance {

/// Where the day's archive is proposed: in this folder of the installation, named by the whole date,
/// "1151229.zip".
std::filesystem::path day_archive(const Office& office, std::string_view folder);

/// The files that a typed source names: a folder, a folder with a pattern of names ("DATA\*.*", "*.dbf"),
/// or one file. A folder's files are taken with those of its subfolders, by their paths within it.
struct SourceFile {
  std::string name;  ///< within the folder, with forward slashes
  std::filesystem::path path;
};
std::vector<SourceFile> source_files(const Office& office, std::string_view typed);

/// Packs a snapshot of the store as data/ostrel.db and the source's other files, as they lie, beside it
/// in data/; the live store's files, journal and holds are never taken. Members of the same names that the
/// archive holds already are replaced and the others kept; an archive that this user may not read, another
/// user's of the same day, is made anew. The archive has the group and rights of the store's file, never
/// more, and is the owner's alone on a server. `going_on` follows the work and may stop it, and the archive
/// is then as it was. Returns what the clerk is to be told of an archive made anew, or nothing.
std::string back_up_data(Office& office, std::string_view source, const std::filesystem::path& archive,
                         const GoingOn& going_on = {});

/// Packs the files of a folder as they lie, by their paths within it, in the same way.
std::string back_up_folder(Office& office, std::string_view source, const std::filesystem::path& archive,
                           const GoingOn& going_on = {});

}  // namespace ostrel::maintenance
