#pragma once

#include "school/queries.h"

/// Who takes a class course. None of these gives a student a second row of one.
namespace ostrel::courses {

/// A selection row with what the lists show of the student.
struct Taker : Sltcor {
  Text name;
  int sex = 0;
};

/// In student-number order.
Query<Sltcor> selection_rows(Store& store, const Scotab& offered);
std::vector<Taker> takers_of(Store& store, const Scotab& offered);

Sltcor selection_for(const Scotab& offered, const Scou& member);

/// Stores those that are new, and returns their number.
int enrol(Store& store, std::vector<Sltcor> rows);

/// Every member of the class, those who have left too, in each of these of its courses.
void enrol_class(Store& store, const ClassCode& code, const std::vector<Scotab>& offering);

/// With their own seats, or else with those that follow `last_seat`. Returns how many were new.
int enrol_members(Store& store, const Scotab& offered, const std::vector<Scou>& members,
                  std::optional<int> last_seat);

/// Those who took a first-semester class course and are still in their home class, with the seats they had.
int enrol_from_first_semester(Store& store, const Scotab& offered, const ClassCode& earlier_class,
                              const Text& earlier_course);

/// Seats 1, 2, 3… in student-number order.
void reseat(Store& store, const Scotab& offered);

}  // namespace ostrel::courses
