#pragma once

#include "school/queries.h"

/// What passes between the selection rows and the students' score records.
namespace ostrel::courses {

/// Gives each taker who has no record of the course one with its credits. Returns how many.
int send_course_credits(Store& store, const Scotab& offered);

/// A whole number from 1 to 99, which a half of a credit text can hold.
bool is_certifiable(Number credits);

/// Writes the credits in `sco3` and `sco4` into the takers' records as certified. Returns the halves written.
int send_certified_credits(Store& store, const Scotab& offered);

struct Rebuilt {
  int class_courses = 0;
  int selections = 0;
};

/// Gives the classes the courses, selection rows and semester totals that their members' records show and
/// they lack.
Rebuilt rebuild_from_score_records(Store& store, const std::vector<Class>& classes);

}  // namespace ostrel::courses
