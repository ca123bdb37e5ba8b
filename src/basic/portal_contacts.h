#pragma once

#include <filesystem>

#include "school/settings.h"
#include "school/tables.h"

namespace ostrel::basic {

/// The web portal's folder, ending in a slash.
inline const Setting<Text> s_wdir{"s_wdir"};

/// Takes the telephones and addresses of the portal's copy of `perdata`. Returns how many values changed.
int take_portal_contacts(Store& store, const std::filesystem::path& portal_table);

}  // namespace ostrel::basic
