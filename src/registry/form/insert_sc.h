#pragma once

#include "framework/utility/office.h"

namespace ostrel::registry {

struct NewMember {
  Text student;
  Text seat;
};

/// Asks for a student who has personal data, and for a seat. Nothing unless both are given.
std::optional<NewMember> insert_sc(Office& office);

}  // namespace ostrel::registry
