#pragma once

#include "framework/utility/office.h"
#include "school/tables.h"

/// The students of the hour system who must sit make-up exams or repeat the year, with the year scores
/// that are below 60.
namespace ostrel::credits {

struct PromotionListOptions {
  enum class Status { make_up = 2, retained = 3 };  ///< as the A7 row holds it

  Status status = Status::make_up;
  Text girl_marker = "*";
  Date exam_date;
  Text exam_time = "上午8:30";
};

/// A line for each failed course.
void print_promotion_details(Office& office, const std::vector<Class>& classes,
                             const PromotionListOptions& options);

/// A line for each student, with the fees.
void print_promotion_fees(Office& office, const std::vector<Class>& classes,
                          const PromotionListOptions& options);

}  // namespace ostrel::credits
