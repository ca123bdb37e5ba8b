#pragma once

#include <filesystem>
#include <string>

#include "school/settings.h"

/// An installation is one folder, which holds the settings, the tables and the office's files.
namespace ostrel {

std::filesystem::path settings_file(const std::filesystem::path& root);

/// Makes the folders and the settings file that are missing, and leaves the rest as it is. The tables
/// come into being when a Store is first opened at `store_location`.
/// What a new settings file holds: the fallbacks, in the present term.
std::vector<SettingValue> starting_settings();

void lay_out_installation(const std::filesystem::path& root);

/// The server that `s_database` names, or else the SQLite file in the data folder.
std::string store_location(const std::filesystem::path& root, const Settings& settings);

}  // namespace ostrel
