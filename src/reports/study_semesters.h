/*
 * Represents the six semesters of grades 1 to 3 as values that each read their own score, retake
 * score and credits from a Stusco row, so that callers can loop over them instead of spelling out
 * grade and semester.
 */
#pragma once

#include "school/tables.h"

namespace ostrel::reports {

/// One of the six semesters of grades 1 to 3.
struct StudySemester {
  int grade;
  Semester semester;

  const Score& score(const Stusco& row) const { return row.score(grade, semester); }
  const Score& retake_score(const Stusco& row) const { return row.retake_score(grade, semester); }
  Text credit_half(const Stusco& row) const { return row.credit_text(grade).half(semester); }
  int credits(const Stusco& row) const { return row.credits(grade, semester); }
};

// These stand in order of time, and first_semesters relies on it: a count of 3 gives both
// semesters of grade 1 and the first of grade 2.
inline constexpr std::array<StudySemester, 6> study_semesters{{{1, Semester::first},
                                                               {1, Semester::second},
                                                               {2, Semester::first},
                                                               {2, Semester::second},
                                                               {3, Semester::first},
                                                               {3, Semester::second}}};

/// None unless `count` is 1 to 6.
inline std::span<const StudySemester> first_semesters(int count) {
  // A count such as 7 or -1 becomes 0, because span::first must not reach beyond the array.
  return std::span(study_semesters).first(count >= 1 && count <= std::ssize(study_semesters) ? count : 0);
}

/// The sum of a row's first semester scores; a blank one counts 0.
inline Number bsco_sum(const Stusco& row, int semesters) {
  Number sum;
  for (const StudySemester& each : first_semesters(semesters)) sum += each.score(row).value();
  return sum;
}

}  // namespace ostrel::reports
