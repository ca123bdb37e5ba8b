#pragma once

#include "sample_school/sample_school.h"
#include "school/tables.h"

namespace ostrel::sample {

inline constexpr int largest_class = 40;

struct Department {
  Deptno row;
  std::vector<Corse> courses;    ///< that every student takes, the common ones included
  std::vector<Corse> electives;  ///< two in each semester of grades 2 and 3, one of which is taken
  std::vector<Sir> teachers;
};

/// What stays the same from year to year.
struct School {
  Store& store;
  SampleOptions options;
  std::vector<Department> departments;

  bool has_on_file(int year) const { return year > sample_term.year - options.years; }
};

/// Enters the departments, their teachers and their courses.
School found_school(Store& store, const SampleOptions& options);

/// The aggregates are offered without credits.
bool is_taught(const Corse& course, int grade, Semester semester);

}  // namespace ostrel::sample
