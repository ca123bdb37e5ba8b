#pragma once

#include "framework/panels/class_tools.h"
#include "framework/panels/roster_list.h"

namespace ostrel::registry {

/// What the roster and the merge screens share: the classes of the term beside the members of the current
/// one, with the buttons that add and remove both.
class RosterPanel : public Screen {
 protected:
  RosterPanel(Office& office, std::string_view caption, Mode mode, ClmarkOptions classes);

  /// The tools follow the common buttons under each list.
  Row panel(const Items& class_tools, const Items& roster_heading, HeadCountOptions counting = {});

  ClmarkPick classes_;
  RosterList roster_{office_, classes_, {.seat_dialog = true}};

 private:
  void add_member();
  void remove_members();
  void toggle_quit_flags();
  Query<Scou> row_of(const Scou& member) const;
};

}  // namespace ostrel::registry
