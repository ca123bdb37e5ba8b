#pragma once

#include <functional>

#include "platform/text/text.h"
#include "scores/weighted_mean.h"

/// Who moves up under the hour system.
namespace ostrel::scores {

/// Stored as its digit in a year cell of the row A7. The last two are only given by hand.
enum class Promotion { promoted = 1, make_up, retained, left, under_review };

inline constexpr std::array promotion_words{"升級", "補考", "留級", "退學", "留查"};

/// The word for what a year cell of A7 holds, or the cell itself when it is no status.
Text promotion_word(const Text& cell);

/// What a student's year comes to. Year scores count unrounded.
struct YearTally {
  WeightedMean mean;  ///< its weight is the hours of all courses
  int courses = 0;
  int failed_courses = 0;
  Number failed_hours;
  bool has_low_score = false;
  bool failed_aggregate = false;  ///< physical education, practice or military training
};

/// Where the divisions' regulations differ.
struct PromotionRules {
  Number low_score;  ///< a failed course below this always means a make-up exam
  std::function<bool(const YearTally&)> few_enough_to_promote;
  std::function<bool(const YearTally&)> enough_to_retain;
  bool codes_in_brackets = false;  ///< how an undefined course is reported

  Promotion judge(Number year_average, const YearTally& year) const;
};

/// How much of a year may be failed, as the operator types it: "1/2".
struct FailedShares {
  Text courses = "1/2";
  Text hours = "1/2";
};

// A share that has no value is a Failure in both.

PromotionRules day_school_rules(const Text& hours_to_promote, const Text& courses_to_retain);
PromotionRules continuing_school_rules(const FailedShares& to_promote, const FailedShares& to_retain,
                                       Number low_score);

}  // namespace ostrel::scores
