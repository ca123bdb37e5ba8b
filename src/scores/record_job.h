#pragma once

#include <unordered_set>

#include "framework/utility/office.h"
#include "framework/utility/runs.h"
#include "scores/score_record.h"

namespace ostrel::scores {

/// Whom a computation is for: one student, or those who are in a grade in a school year.
struct StudentChoice {
  Text student;
  bool whole_cohort = false;
  int year = 0;
  int grade = 1;
  Text department;  ///< these two narrow the cohort, unless they are blank
  Text mark;

  int entry_year() const { return year - grade + 1; }
};

/// In number order. A cohort is without those who have left; an unknown student is a Failure.
std::vector<Studata> chosen_students(Office& office, const StudentChoice& choice);

std::vector<Studata> still_at_school(const Office& office, std::vector<Studata> students);

/// One computation over the score records of some students, as one transaction.
class RecordJob {
 public:
  explicit RecordJob(Office& office, bool codes_in_brackets = false);

  /// Whether the row's course is defined. The operator hears of one that is not when the job has ended.
  bool knows_course(const Stusco& row);

  void run(const std::vector<Studata>& students,
           const std::function<void(const Studata&, ScoreRecord&)>& compute);

 private:
  Office& office_;
  bool codes_in_brackets_;
  std::unordered_set<Text> defined_courses_;
  Warnings complaints_;
};

}  // namespace ostrel::scores
