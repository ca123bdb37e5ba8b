#pragma once

#include <span>

#include "framework/utility/runs.h"
#include "school/pass_mark.h"

namespace ostrel::credits {

/// Which members of a class a walk meets, and in which order.
struct MemberChoice {
  enum class Quit { taken, left_out, any_flag_left_out };

  Quit quit = Quit::left_out;
  std::optional<Text> mark;  ///< only those who carry it; a blank one picks the unmarked
  Order<Scou> order = Scou::by_number();
};

/// A member of a class, with what the credit rules need to know.
struct WalkedStudent {
  const Scou& member;
  const Studata* registry;         ///< or null; only `st_no`, `st_entno3` and `st_ntg` are read
  const Perdata* personal;         ///< or null; only name, sex, ID number, telephone and address are read
  const Ent2* identity;            ///< whose pass marks apply, or null
  std::span<const Stusco> record;  ///< in course-code order, in the fields that the walk was given

  const Text& number() const { return member.sc_stno; }
  Text name() const { return personal ? personal->p_name : Text(); }
  int pass_mark(int grade) const { return jug_pass(identity, grade); }
  /// The row of the score record, or null.
  const Stusco* course(const Text& code) const;
};

/// The members of one class in the walk's order, with the score records they point into. Moving it keeps
/// them; copying would not, so it is not copied.
class ClassMembers {
 public:
  ClassMembers() = default;
  ClassMembers(ClassMembers&&) = default;
  ClassMembers& operator=(ClassMembers&&) = default;

  auto begin() const { return students_.begin(); }
  auto end() const { return students_.end(); }
  std::size_t size() const { return students_.size(); }

 private:
  friend class ClassWalk;
  std::vector<Stusco> records_;
  std::vector<WalkedStudent> students_;
};

/// The members of some classes with their records. The memberships, registry and personal records are read
/// as sets; the score records, which are many and wide, a class at a time as it is met, and only in the
/// fields that the callers' rules use, besides the student's number and the course code: any other is blank.
///
///     const ClassWalk walk(store, term.semester, classes, credit_fields(grades_of(classes)), in_seat_order);
///     for (const Class& each : classes)
///       for (const WalkedStudent& student : walk.members(each)) ...
class ClassWalk {
 public:
  ClassWalk(Store& store, Semester semester, std::span<const Class> classes, const Order<Stusco>& fields,
            const MemberChoice& choice = {});
  ClassWalk(const ClassWalk&) = delete;

  /// They point into the walk and into the result, which holds their score records.
  ClassMembers members(const Class& of) const;

 private:
  std::vector<Scou> members_;
  std::vector<Studata> registry_;
  std::vector<Perdata> personal_;
  Query<Stusco> records_;
  PassMarks pass_marks_;
};

/// From the lowest grade of some classes to the highest; a grade that no score record has counts for none.
struct Grades {
  int first = 0, last = 0;
};
Grades grades_of(std::span<const Class> classes);

/// The memberships alone.
std::vector<Scou> chosen_members(Store& store, Semester semester, std::span<const Class> classes,
                                 const MemberChoice& choice);

/// Whether the student has a registry record; one who has none goes among the run's warnings, which it
/// tells with `tell_unregistered`.
bool is_registered(const WalkedStudent& student, Warnings& unregistered);
void tell_unregistered(Clerk& clerk, const Warnings& unregistered);

}  // namespace ostrel::credits
