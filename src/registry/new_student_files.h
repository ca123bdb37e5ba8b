#pragma once

#include <filesystem>

#include "framework/utility/runs.h"
#include "platform/sheet/sheet.h"
#include "school/tables.h"

/// The two forms in which new students arrive; see docs/new-students.md.
namespace ostrel::registry {

struct NewStudents {
  std::vector<Pertemp> rows;
  std::vector<std::string> complaints;  ///< about the birth dates that were left blank
  Warnings refused;                     ///< the rows left out, for a cell or a student number
};

/// A row with a cell that is not what its column is for, and the rows that give one student number, are left
/// out and named.
NewStudents new_students_in(const Sheet& sheet);

/// A file that cannot be read, or is no text, is a Failure.
NewStudents new_students_in_text(const std::filesystem::path& file);

}  // namespace ostrel::registry
