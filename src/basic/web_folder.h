#pragma once

#include <filesystem>

#include "framework/utility/office.h"

namespace ostrel::basic {

/// The web portal's folder. A path that ends in ".dbf", as the first one did, means the folder of that file.
inline const Setting<Text> s_wdir{"s_wdir", R"(h:\sltcor.dbf)"};

/// A typed folder as it is shown and stored: trimmed, a ".dbf" file taken for its folder, ending in a
/// backslash. An empty one stays empty.
Text folder_text(std::string_view typed);

/// `s_wdir` as folder_text has it; a missing one is stored with its first value.
Text stored_web_folder(Settings& settings);

/// A stored or typed folder as a box shows it: the folder that it means, so that "\ostrel\web\" shows as the
/// installation's own web folder. An empty one stays empty.
Text shown_folder(const Office& office, std::string_view typed);

/// The portal's folder that a box gives, or `s_wdir`. Refuses an empty one and one that does not exist.
std::filesystem::path web_folder(const Office& office, std::string_view typed);
std::filesystem::path web_folder(const Office& office);

/// A file of the portal's folder, which must be there.
std::filesystem::path portal_file(const std::filesystem::path& folder, std::string_view name);

}  // namespace ostrel::basic
