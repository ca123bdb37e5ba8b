#pragma once

#include <filesystem>

namespace ostrel::sample {

/// Compares every class of the term with its graduation standard, as 比對列印 does in the office: the
/// failed-credit file in the installation's data folder and the retake flags of the registry.
void compare_credits(const std::filesystem::path& root);

}  // namespace ostrel::sample
