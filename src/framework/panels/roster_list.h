#pragma once

#include "framework/panels/clmark_pick.h"
#include "framework/utility/roster.h"

namespace ostrel {

struct RosterOptions {
  bool seat_dialog = false;  ///< on a right click
  bool cadres = false;       ///< the column 幹部
  bool leavers = true;       ///< the column 退學
  std::array<const char*, 5> headings{"", "學號", "座", "姓名(* 女)", "退學"};
};

/// The members of the class list's current class. Keys mark them, several can be selected, and a double
/// click opens the personal data.
class RosterList : public Grid<RosterMember> {
 public:
  RosterList(Office& office, ClmarkPick& classes, RosterOptions options = {});
};

/// What 作記 does: gives the selected members the mark, or clears theirs for a blank one.
void mark_selected_members(Office& office, const RosterList& roster, const Text& mark);

}  // namespace ostrel
