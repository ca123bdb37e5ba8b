/*
 * Looks up a student's special identity and takes the pass mark from it or the usual one.
 */
#include "school/pass_mark.h"

namespace ostrel {

int jug_pass(const Ent2* identity, int grade) {
  // An own mark of 0 counts as none, and so does a grade outside 1 to 3.
  const int own = identity && grade >= 1 && grade <= 3 ? identity->pass_mark(grade) : 0;
  return own != 0 ? own : usual_pass_mark;
}

// The result points into `identities_`, so it must not outlive this object.
const Ent2* PassMarks::identity_of(const Studata* student) const {
  if (!student || student->st_entno3.blank()) return nullptr;
  const auto found = std::ranges::find(identities_, student->st_entno3, &Ent2::et_num);
  return found == identities_.end() ? nullptr : &*found;
}

}  // namespace ostrel
