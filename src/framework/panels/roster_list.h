#pragma once

#include "framework/panels/clmark_pick.h"
#include "framework/utility/roster.h"

namespace ostrel {

struct RosterOptions {
  bool seat_dialog = false;  ///< on a right click
};

/// The members of the class list's current class. Keys mark them, several can be selected, and a double
/// click opens the personal data.
class RosterList : public Grid<RosterMember> {
 public:
  RosterList(Office& office, ClmarkPick& classes, RosterOptions options = {});
};

}  // namespace ostrel
