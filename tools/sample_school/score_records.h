#pragma once

#include <map>

#include "sample_school/cohort.h"

namespace ostrel::sample {

/// The retake classes of every year, which the cohorts share.
class Retakes {
 public:
  /// Opens the class when it is the first to ask for it. `enrolment` lacks only the class's code.
  void enrol(int year, const Text& course_name, int credits, Recrslt enrolment);
  void save(Store& store);

 private:
  std::map<std::tuple<int, Text, Text, Text>, Recrtab> classes_;  ///< by year, course name, grade, semester
  std::map<int, int> opened_in_year_;
  std::vector<Recrslt> enrolments_;
};

/// What follows the semesters: retakes, year scores and graduation.
void close_records(const School& school, Cohort& cohort, Retakes& retakes);

}  // namespace ostrel::sample
