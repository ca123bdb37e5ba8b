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

/// A semester earns its credits when its score, or its make-up or retake score, reaches the student's
/// pass mark of that grade.
CreditSums earned_credits(const WalkedStudent& student, const CreditScope& scope = {});

}  // namespace ostrel::credits
