#pragma once

#include <filesystem>

#include "school/settings.h"
#include "school/tables.h"

namespace ostrel::basic {

/// Takes the telephones and addresses of the portal's copy of `perdata`. Returns how many values changed.
int take_portal_contacts(Store& store, const std::filesystem::path& portal_table);

}  // namespace ostrel::basic
