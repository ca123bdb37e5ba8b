#pragma once

#include "scores/record_job.h"

/// The averages of the credit system, worked out again from the score records alone. None writes a rank.
namespace ostrel::scores {

/// A1 of one semester. With `count_retakes` each course counts with the higher of its two scores.
void recompute_semester(Office& office, const std::vector<Studata>& students, Stage stage,
                        bool count_retakes);

enum class RetakeRule {
  higher_score,
  beside_original  ///< a higher retake score counts beside the semester score, each with the credits
};

/// Clears the registry marks of an entry year, marks "R" those who bettered a score, and returns them.
std::vector<Studata> mark_retakers(Office& office, int entry_year);

/// A1 of each semester that holds a retake score; with `to_present_grade`, none beyond the student's grade.
/// Those who have left are passed over.
void recompute_retakes(Office& office, const std::vector<Studata>& students, RetakeRule rule,
                       bool to_present_grade);

/// The graduation score of each course, and of A1 to A6, from the semester scores.
void compute_graduation_scores(Office& office, const std::vector<Studata>& students);

/// A5 of all six semesters, from the practice courses.
void recompute_practice(Office& office, const std::vector<Studata>& students);

}  // namespace ostrel::scores
