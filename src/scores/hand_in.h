#pragma once

#include "framework/utility/office.h"
#include "school/tables.h"

/// Which class courses have handed in the scores of an exam.
namespace ostrel::scores {

/// The days of the current exam; blank when not used.
inline const std::array<Setting<Date>, 3> exam_days{{{"s_gdate1"}, {"s_gdate2"}, {"s_gdate3"}}};

/// A course has handed in when any of its scores is not `no_score`. Sets the hand-in record and the mark of
/// the courses of one term, or of all, and returns those that have not.
std::vector<Scotab> recount_hand_ins(Store& store, std::optional<Term> term, int exam);

/// Hands over a list of those of the courses that were examined on one of the exam days.
void print_missing_hand_ins(Office& office, const std::vector<Scotab>& courses);

}  // namespace ostrel::scores
