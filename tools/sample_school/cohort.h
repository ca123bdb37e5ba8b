#pragma once

#include <map>

#include "sample_school/dice.h"
#include "sample_school/school.h"

/// A semester of study counts from 0 (grade 1, first) to 5.
namespace ostrel::sample {

inline constexpr int never = 6;

struct Student {
  Perdata person;
  Studata registry;
  int ability = 0;  ///< the score that the others scatter around
  int joins = 0;    ///< the first semester of study spent here
  int leaves = never;
  const Ent2* identity = nullptr;  ///< whose pass marks apply
  std::map<std::string, Stusco> record;

  const Text& number() const { return registry.st_no; }
  /// Added when it is missing.
  Stusco& record_row(const Text& course);
};

struct HomeClass {
  const Department* department;
  int number;  ///< in its department, from 1
  int serial;  ///< in its cohort, from 1
  std::vector<Student> students;

  ClassCode code(Term term, int grade) const {
    return ClassCode::of(term, department->row.dp_no, grade, static_cast<char>('0' + number));
  }
};

/// Those who entered in one year.
struct Cohort {
  int entry_year;
  Dice dice;
  std::vector<HomeClass> classes;
  std::vector<Stue> changes;

  /// Begun so far.
  int semesters() const { return std::min(6, (sample_term.year - entry_year) * 2 + 1); }
  Term term(int semester) const { return {entry_year + semester / 2, semester_of(semester % 2 + 1)}; }
};

constexpr int grade_in(int semester) {
  return semester / 2 + 1;
}

/// `size` students stay to the end; a few more leave on the way.
Cohort admit(const School& school, int entry_year, int size);

/// Enters the students, their status changes and their score records.
void register_cohort(Store& store, Cohort& cohort);

/// A day on which there is school.
Date day_in(Term term, Dice& dice);

ApprovalDocument approval(Date day);

}  // namespace ostrel::sample
