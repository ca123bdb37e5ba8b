/*
 * Derives two stored fields of the given classes, the head count and the serial number; each
 * function takes its own copy of the rows, changes them inside an Edits and saves them together.
 */
#include "framework/utility/class_counts.h"

#include <unordered_map>

namespace ostrel {

void count_heads(Store& store, Term term, std::vector<Class> classes, Leavers leavers) {
  Query<Scou> members = memberships(store, term.semester).where(&Scou::sc_no, one_of(classes, &Class::cl_no));
  if (leavers == Leavers::left_out) members = members.where(&Scou::sc_quit, "");
  std::unordered_map<ClassCode, int> heads;
  for (const Scou& member : members.only({&Scou::sc_no}).all()) ++heads[member.sc_no];

  Edits counted(store, std::move(classes));
  // A class without a counted member gets 0, since the map's operator[] starts a missing code at
  // zero; its former count doesn't survive.
  for (Class& each : counted) each.head_count(term.semester) = heads[each.cl_no];
  counted.save();
}

void number_classes(Store& store, std::vector<Class> classes) {
  Edits numbered(store, std::move(classes));
  for (int serial = 0; Class & each : numbered) each.t_page = ++serial;
  numbered.save();
}

}  // namespace ostrel
