#pragma once

#include <filesystem>

namespace ostrel::testing {

/// Makes `root` an installation of the small sample school (tools/sample_school/sample_school.h), by
/// copying the one that the build made.
void copy_sample_school(const std::filesystem::path& root);

}  // namespace ostrel::testing
