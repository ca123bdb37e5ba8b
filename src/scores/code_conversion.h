#pragma once

#include "framework/utility/office.h"

/// Applies the list `tconvert` to the score records. Both return how many rows they changed.
namespace ostrel::scores {

/// Whose records: the members of one class, or those who fit the two others, where a blank fits all.
struct ConversionScope {
  Text cohort;  ///< the first character of the student numbers
  Text department;
  bool one_class = false;
  Text class_code;
};

/// Each row at most once. A pair without a new code converts nothing.
int convert_course_codes(Office& office, const ConversionScope& scope);

/// Deletes the rows that bear an old code.
int remove_course_codes(Office& office, const ConversionScope& scope);

}  // namespace ostrel::scores
