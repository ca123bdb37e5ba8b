#include "framework/utility/roster.h"

#include "platform/store/keyed.h"

namespace ostrel {

std::vector<RosterMember> roster_of(Store& store, const ClassCode& code) {
  const std::vector<Scou> members = members_of(store, code).all();
  const std::vector<Perdata> people = store.where(&Perdata::p_no, one_of(members, &Scou::sc_stno))
                                          .only({&Perdata::p_no, &Perdata::p_name, &Perdata::p_sex})
                                          .all();
  const Keyed by_number(people, &Perdata::p_no);
  std::vector<RosterMember> roster;
  for (const Scou& member : members) {
    const Perdata* person = by_number.find(member.sc_stno);
    roster.push_back(person ? RosterMember{member, person->p_name, person->p_sex} : RosterMember{member});
  }
  return roster;
}

}  // namespace ostrel
