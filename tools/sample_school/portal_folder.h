#pragma once

#include <filesystem>

namespace ostrel::sample {

/// The web portal's folder as the portal is first set up: its user table without accounts, and empty
/// copies of the tables that other office programs keep, which the merge only fills.
void lay_out_portal_folder(const std::filesystem::path& folder);

}  // namespace ostrel::sample
