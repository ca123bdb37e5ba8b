#pragma once

#include "credits/class_walk.h"

namespace ostrel::credits {

/// Standards and pass marks end here, though the score record has a fourth grade.
inline constexpr int graduating_grade = 3;

/// What a sum of credits takes in. Aggregate rows never count, but for physical education on request.
struct CreditScope {
  int first_grade = 1;
  int last_grade = graduating_grade;
  bool physical_education = false;
  bool certified_without_score = false;  ///< certified credits are earned whatever their scores
};

struct SemesterCredits {
  int first = 0, second = 0;

  int& operator[](Semester semester) { return semester == Semester::first ? first : second; }
  int total() const { return first + second; }
};

struct CreditSums {
  SemesterCredits taken, earned;
  int earned_required = 0;
};

/// The fields of the score record that the credit rules read in these grades: the course's type, and each
/// semester's credits, score and make-up or retake score.
Order<Stusco> credit_fields(Grades grades);

/// A semester earns its credits when its score, or its make-up or retake score, reaches the student's
/// pass mark of that grade.
CreditSums earned_credits(const WalkedStudent& student, const CreditScope& scope = {});

/// How the certificates count: grade by grade, each semester apart.
struct GradeScope {
  int last_grade = graduating_grade;
  bool last_grade_first_only = false;  ///< an odd number of semesters ends in the first one
  bool certified_without_score = false;
  /// What a score counts as; its value when there is none. A blank never passes.
  std::function<Number(const Score&)> transform;
};

struct GradeCredits {
  SemesterCredits earned, required;  ///< all earned credits, and those of required courses
};

using CreditsByGrade = std::array<GradeCredits, graduating_grade>;

/// The earned credits of a score record in course-code order, by grade and semester. `pass_marks` are
/// those of grades 1 to 3.
CreditsByGrade earned_by_grade(std::span<const Stusco> record,
                               const std::array<int, graduating_grade>& pass_marks,
                               const GradeScope& scope = {});

}  // namespace ostrel::credits
