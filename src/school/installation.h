#pragma once

#include <filesystem>
#include <string>

#include "platform/store/store.h"
#include "school/settings.h"

/// An installation is one folder, which holds the settings, the tables and the office's files.
namespace ostrel {

std::filesystem::path settings_file(const std::filesystem::path& root);

/// Makes the folders and the settings file that are missing, and leaves the rest as it is. The tables
/// come into being when a Store is first opened at `store_location`.
/// What a new settings file holds: the fallbacks, in the present term.
std::vector<SettingValue> starting_settings();

void lay_out_installation(const std::filesystem::path& root);

/// Where the backup copies the store before it packs it: beside the store, where the next start finds it.
std::filesystem::path backup_snapshot(const std::filesystem::path& root);
/// The installation's folders for the day's archives, data and portal.
inline constexpr const char* backup_folders[] = {"KTBAK", "CWBAK"};
/// At the start: removes what a backup that stopped left in the installation, the copy of the store and the
/// staged archives, unless another PC is still writing them.
void remove_left_backups(Store& store, const std::filesystem::path& root);

/// The server that `s_database` names, or else the SQLite file in the data folder.
std::string store_location(const std::filesystem::path& root, const Settings& settings);

}  // namespace ostrel
