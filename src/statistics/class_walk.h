#pragma once

#include <map>
#include <set>
#include <span>

#include "framework/utility/runs.h"
#include "school/queries.h"

namespace ostrel::statistics {

/// A department with the classes of a school year that carry the mark: a class once, by its year,
/// department, grade and class character, however many of its semester rows carry it. Where both do,
/// the first semester's row stands for it.
struct MarkedDepartment {
  Text department;
  std::vector<Class> classes;
};

/// In class-code order.
std::vector<MarkedDepartment> marked_departments(Store& store, int year, const Text& mark);

/// The members of a school year's classes in some departments, in class and seat order, each with what
/// the overviews count by. Every table is read once.
class YearRoster {
 public:
  YearRoster(Store& store, int year, Semester semester, const std::vector<MarkedDepartment>& departments);
  /// Its lists point into its own rows.
  YearRoster(const YearRoster&) = delete;
  YearRoster& operator=(const YearRoster&) = delete;

  /// Of one department.
  std::span<const Scou> of(const Text& department) const;
  const Perdata* person(const Text& student) const { return find(people_, student); }
  const Studata* registry(const Text& student) const { return find(registry_, student); }
  const Stue* first_change(const Text& student) const;
  /// Every change record of the student, in the order of `Stue::by_number`.
  std::span<const Stue> changes(const Text& student) const;

  /// `jug_enrol`: a member counts unless withdrawn while the student's first change record is dated on or
  /// before 30 September of the school year.
  bool enrolled(const Scou& member) const;

 private:
  template <class Row>
  static const Row* find(const std::map<Text, Row>& rows, const Text& student) {
    const auto found = rows.find(student);
    return found == rows.end() ? nullptr : &found->second;
  }

  int year_;
  std::vector<Scou> members_;
  std::map<Text, std::span<const Scou>> by_department_;
  std::map<Text, Perdata> people_;
  std::map<Text, Studata> registry_;
  std::map<Text, std::vector<Stue>> changes_;
};

/// A member's personal data and registry record, or none after naming the member in `missing`.
struct Counted {
  const Perdata* person;
  const Studata* registry;
};
std::optional<Counted> person_of(const YearRoster& roster, const Scou& member, Warnings& missing);

/// The students who are boys or girls; any other is named in `missing`.
bool has_sex(const Scou& member, const Perdata& person, Warnings& missing);

/// "下列學生沒有列入：".
inline constexpr std::string_view left_out = "下列學生沒有列入：";

}  // namespace ostrel::statistics
