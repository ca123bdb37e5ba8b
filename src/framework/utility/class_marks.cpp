/*
 * Selects classes of one term by narrowing a list in memory, and writes their marks through the
 * member pointer `field`, so the same code serves whichever column it points at.
 */
#include "framework/utility/class_marks.h"

namespace ostrel {

std::vector<Class> ClassMarks::all() const {
  std::vector<Class> classes = classes_of(store, term).all();
  if (only) std::erase_if(classes, std::not_fn(only));
  return classes;
}

std::vector<Class> ClassMarks::marked() const {
  std::vector<Class> classes = all();
  std::erase_if(classes, [&](const Class& each) { return (each.*field).blank(); });
  return classes;
}

// Starts from the classes that have a mark, so a blank `mark` matches nothing instead of the
// unmarked ones.
std::vector<Class> ClassMarks::marked(const Text& mark) const {
  std::vector<Class> classes = marked();
  std::erase_if(classes, [&](const Class& each) { return each.*field != mark; });
  return classes;
}

void ClassMarks::mark_all(const Text& mark) const {
  Edits classes(store, all());
  for (Class& each : classes) each.*field = mark;
  classes.save();
}

void ClassMarks::mark_grade(int grade, bool in_every_term) const {
  const Text digit = std::to_string(grade);
  const Query<Class> classes = in_every_term ? store.from<Class>() : classes_of(store, term);
  // Updates through the query without loading rows, so `only`, a test in memory, plays no part
  // here.
  classes.where(slice(&Class::cl_no, 6, 1), digit).set(field, digit);
}

void ClassMarks::mark_kind(bool elective_groups) const {
  Edits classes(store, all());
  // With `elective_groups` false the comparison holds for the home classes, so they get the "A".
  for (Class& each : classes) each.*field = each.cl_no.is_elective_group() == elective_groups ? "A" : "";
  classes.save();
}

}  // namespace ostrel
