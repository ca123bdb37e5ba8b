/*
 * Loads the members of some classes and joins to each student the registry record, personal data,
 * identity and score record. Members, registry and personal rows are read once on construction,
 * while score records are fetched class by class when ClassWalk::members is called. The joins are
 * binary searches, so they depend on the order in which the queries return their rows. The result
 * points into the walk and into its own records instead of copying them.
 */
#include "credits/class_walk.h"

#include "school/queries.h"

namespace ostrel::credits {
namespace {

/// Of rows that are sorted by the field.
template <class Row>
std::span<const Row> rows_with(std::span<const Row> rows, Text Row::*field, const Text& key) {
  // The result is a view into `rows` and lasts no longer than they do; it is empty when the key
  // does not occur.
  return std::ranges::equal_range(rows, key, {}, field);
}

template <class Row>
const Row* first_with(std::span<const Row> rows, Text Row::*field, const Text& key) {
  // lower_bound stops at the first row not below the key, which may be another key's or the end,
  // hence both tests. With repeated keys the first row is returned.
  const auto found = std::ranges::lower_bound(rows, key, {}, field);
  return found != rows.end() && (*found).*field == key ? &*found : nullptr;
}

bool takes(const MemberChoice& choice, const Scou& member) {
  using enum MemberChoice::Quit;
  // One choice asks has_left, the other turns away any member whose flag is not blank. Under any
  // other value the flag is ignored.
  if (choice.quit == left_out && member.has_left()) return false;
  if (choice.quit == any_flag_left_out && !member.sc_quit.blank()) return false;
  return !choice.mark || member.sc_mark == *choice.mark;
}

}  // namespace

const Stusco* WalkedStudent::course(const Text& code) const {
  // A binary search by course code, so one student's rows must be in that order. Null when the
  // student has no such course.
  return first_with(record, &Stusco::d_clano, code);
}

std::vector<Scou> chosen_members(Store& store, Semester semester, std::span<const Class> classes,
                                 const MemberChoice& choice) {
  std::vector<Scou> members = memberships(store, semester)
                                  .where(&Scou::sc_no, one_of(classes, &Class::cl_no))
                                  .order_by(choice.order)
                                  .all();
  // Filtered after the query, because has_left is a method on the row. The chosen order is kept.
  std::erase_if(members, [&](const Scou& member) { return !takes(choice, member); });
  return members;
}

Grades grades_of(std::span<const Class> classes) {
  std::vector<int> grades;
  // Grades outside 1 to 4 are ignored: classes of grades 1, 3 and 7 give 1 to 3, with 2 included.
  // If none is left the default Grades is returned.
  for (const Class& each : classes)
    if (const int grade = each.cl_no.grade(); grade >= 1 && grade <= 4) grades.push_back(grade);
  if (grades.empty()) return {};
  const auto [lowest, highest] = std::ranges::minmax(grades);
  return {lowest, highest};
}

ClassWalk::ClassWalk(Store& store, Semester semester, std::span<const Class> classes,
                     const Order<Stusco>& fields, const MemberChoice& choice)
    : members_(chosen_members(store, semester, classes, choice)),
      records_(store.from<Stusco>().order_by(Stusco::by_student()).only(fields)),
      pass_marks_(store) {
  // Both queries below are limited to the chosen members and sorted by student number, as
  // first_with requires.
  const Match numbers = one_of(members_, &Scou::sc_stno);
  registry_ = store.where(&Studata::st_no, numbers)
                  .order_by(Studata::by_number())
                  .only({&Studata::st_entno3, &Studata::st_ntg})
                  .all();
  personal_ = store.where(&Perdata::p_no, numbers)
                  .order_by(Perdata::by_number())
                  .only({&Perdata::p_name, &Perdata::p_sex, &Perdata::p_id, &Perdata::p_tel, &Perdata::p_add,
                         &Perdata::zip1})
                  .all();
}

ClassMembers ClassWalk::members(const Class& of) const {
  std::vector<const Scou*> met;
  for (const Scou& member : members_)
    if (member.sc_no == of.cl_no) met.push_back(&member);
  ClassMembers students;
  // A class without members returns here and costs no query.
  if (met.empty()) return students;
  // Filled before the students are added, since their spans point into it; changing it afterwards
  // would invalidate them.
  students.records_ =
      records_.where(&Stusco::d_no, one_of(met, [](const Scou* member) { return member->sc_stno; })).all();
  for (const Scou* member : met) {
    // Null if the student has no registry record, and the same goes for the personal data below.
    // Both pointers lead into the walk, which must outlive the result.
    const Studata* registry = first_with<Studata>(registry_, &Studata::st_no, member->sc_stno);
    students.students_.push_back({*member, registry,
                                  first_with<Perdata>(personal_, &Perdata::p_no, member->sc_stno),
                                  pass_marks_.identity_of(registry),
                                  rows_with<Stusco>(students.records_, &Stusco::d_no, member->sc_stno)});
  }
  return students;
}

// Test this before using `student.registry`; it also notes the number for tell_unregistered.
bool is_registered(const WalkedStudent& student, Warnings& unregistered) {
  if (!student.registry) unregistered.add("在[STUDATA]中找不到" + padded(student.member, &Scou::sc_stno));
  return student.registry != nullptr;
}

// The text says that these students were not included, so it suits lists that skip whoever fails
// is_registered.
void tell_unregistered(Clerk& clerk, const Warnings& unregistered) {
  unregistered.tell(clerk, "下列學生沒有學籍資料，沒有列入：", Icon::stop);
}

}  // namespace ostrel::credits
