/*
 * Joins a class's memberships to student names and sexes, keeping the order of memberships.
 */
#include "framework/utility/roster.h"

#include "framework/utility/named_rows.h"

namespace ostrel {

std::vector<RosterMember> roster_of(Store& store, const ClassCode& code) {
  return with_names<RosterMember>(members_of(store, code), &Scou::sc_stno);
}

}  // namespace ostrel
