#pragma once

#include "framework/utility/office.h"

namespace ostrel::basic {

/// Where the student's photo would be; none for a number that could lead out of the photo folder.
inline std::optional<std::filesystem::path> photo_file(const Office& office, const Text& student) {
  if (student.blank() || student.view().find_first_of("/\\:") != std::string_view::npos) return std::nullopt;
  return office.path(fmt::format("photo/{}.jpg", student.trimmed()));
}

}  // namespace ostrel::basic
