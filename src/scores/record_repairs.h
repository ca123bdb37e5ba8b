#pragma once

#include "scores/score_record.h"

/// Changes to the score records of many students. A `cohort` is the first character of their numbers, and
/// what returns a number returns how many cells or rows it changed.
namespace ostrel::scores {

/// A change to some cells, which can be shown before it is made.
struct CellRepair {
  Query<Stusco> rows;
  int (*mend)(Stusco& row);

  /// The rows that it would change.
  Query<Stusco> preview() const;
  int apply() const;
};

CellRepair negative_scores(Store& store);
CellRepair zero_aggregate_scores(Store& store);
/// Credit texts of nothing but the "/".
CellRepair empty_credit_texts(Store& store);
CellRepair group_activity_scores(Store& store, const Text& cohort);
/// Semester scores between 0 and the pass mark become the pass mark, but for conduct.
CellRepair failing_scores(Store& store, const Text& cohort);

int clear_graduation_scores(Store& store, const Text& cohort);

/// Every row takes its course's type; "required" where there is none.
void reset_course_types(Store& store);

/// The courses that are named after military training or physical education.
Query<Corse> training_courses(Store& store);
/// The cohort's rows in those of the courses that are marked.
int remove_marked_courses(const Query<Corse>& courses, const Text& cohort);

/// Sends semester scores back into the semester totals that are lower, for a cohort that is in `grade` in
/// the school year `year`.
int write_back_scores(Store& store, const Text& cohort, int year, int grade);

}  // namespace ostrel::scores
