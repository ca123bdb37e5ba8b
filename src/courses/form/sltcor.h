#pragma once

#include "framework/utility/office.h"
#include "school/tables/courses.h"

namespace ostrel::courses {

enum class SelectionWork {
  students,          ///< `sltcor`
  certified_credits  ///< `sltcor_s`, for workplace internships
};

/// The selection screen of one class course.
void sltcor(Office& office, const Scotab& offered, const Text& class_name, SelectionWork work);

}  // namespace ostrel::courses
