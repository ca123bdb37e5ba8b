#pragma once

#include "statistics/overview_one.h"

namespace ostrel::statistics {

/// What the special-class overview counts of the marked classes of one kind.
struct SpecialClasses {
  std::array<int, 3> classes{};
  ByGradeAndSex students{};
};

/// The marked classes of the school year by grade, and their first-semester members, withdrawn or not, by
/// grade and sex; a member of no known sex is named in `unknown`.
SpecialClasses count_special_classes(Store& store, int year, const Text& mark, Warnings& unknown);

inline constexpr std::array special_kinds{"數學自然優異", "音樂班", "美術班", "舞蹈班", "體育班"};

struct SpecialOptions {
  StatisticsFrame frame;
  int kind = 5;  ///< 1 to 5, of `special_kinds`
};

/// The block of the chosen kind on the special-class overview of the school year.
Workbook special_class_overview(Office& office, const SpecialOptions& options);

}  // namespace ostrel::statistics
