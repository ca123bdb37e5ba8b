#pragma once

#include "framework/utility/office.h"
#include "school/tables/students.h"

namespace ostrel {

/// Asks for the students whose field holds the text anywhere: `where(field, containing(text))`.
struct StudentCriterion {
  Text Perdata::*field;
  Text text;  ///< trimmed, and never blank
};

enum class QueryBoxes {
  identity,              ///< student number, name and ID number
  identity_and_contacts  ///< and telephone and address
};

/// The dialogs `p_query` and `p_query1`. No criterion means every student.
std::optional<StudentCriterion> ask_criterion(Office& office, QueryBoxes boxes);

}  // namespace ostrel
