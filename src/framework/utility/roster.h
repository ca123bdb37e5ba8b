#pragma once

#include "school/queries.h"

namespace ostrel {

/// A membership with what a roster shows of the student.
struct RosterMember : Scou {
  Text name;  ///< blank without personal data
  int sex = 0;
};

/// In seat order, those who have left included.
std::vector<RosterMember> roster_of(Store& store, const ClassCode& code);

}  // namespace ostrel
