#pragma once

#include "framework/utility/office.h"
#include "school/tables.h"

/// Lists drawn from the score records of some classes' members, without those who have left.
namespace ostrel::credits {

/// Those who have failed more than half of the credits of their class's grade: their failed courses on one
/// sheet, and what they have passed beside the class's standard on another.
void print_half_failed(Office& office, const std::vector<Class>& classes);

/// Every make-up or retake score of the class's grade.
void print_retake_score_list(Office& office, const std::vector<Class>& classes);

/// A sheet for each class, with the credits required up to the end of its grade and those earned so far.
void print_credit_accumulation(Office& office, const std::vector<Class>& classes);

}  // namespace ostrel::credits
