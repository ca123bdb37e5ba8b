#pragma once

#include "school/tables.h"

namespace ostrel {

inline constexpr int usual_pass_mark = 60;

/// The pass mark in a grade: the identity's own where it has one, else the usual. Null is no identity.
int jug_pass(const Ent2* identity, int grade);

/// The special identities, read once for a job over many students. A null student has no registry row.
class PassMarks {
 public:
  explicit PassMarks(Store& store) : identities_(store.from<Ent2>().all()) {}

  /// The identity whose pass marks apply to the student, or null.
  const Ent2* identity_of(const Studata* student) const;

  int of(const Studata* student, int grade) const { return jug_pass(identity_of(student), grade); }

 private:
  std::vector<Ent2> identities_;
};

}  // namespace ostrel
