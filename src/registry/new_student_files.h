#pragma once

#include <filesystem>

#include "platform/sheet/sheet.h"
#include "school/tables.h"

/// The two forms in which new students arrive; see docs/new-students.md.
namespace ostrel::registry {

struct NewStudents {
  std::vector<Pertemp> rows;
  std::vector<std::string> complaints;  ///< about the birth dates that were left blank
};

NewStudents new_students_in(const Sheet& sheet);

/// A file that cannot be read, or is no text, is a Failure.
NewStudents new_students_in_text(const std::filesystem::path& file);

}  // namespace ostrel::registry
