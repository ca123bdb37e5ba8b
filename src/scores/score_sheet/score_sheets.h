#pragma once

#include "framework/utility/office.h"
#include "school/tables.h"

/// The class score sheets: a workbook with a sheet for each department and grade and a page for each class,
/// and a second one with those who have earned an award. Every course printed ends marked "A".
namespace ostrel::scores {

struct ScoreSheetOptions {
  enum class Paper { b4 = 1, a4 };

  bool wide = false;
  bool lengthened = false;
  Paper paper = Paper::b4;
  int award_minimum = 90;  ///< an award takes an average above it
  int award_rank_limit = 3;
  int class_rank_limit = 99;  ///< later ranks are not shown, and win no award
  int department_rank_limit = 99;
};

/// Of the current exam. At the first two exams the class ranks are also kept, for the progress award.
void print_exam_sheets(Office& office, const std::vector<Class>& classes, const ScoreSheetOptions& options);

/// Of the year scores. These show every rank and award three, whatever the limits say.
void print_year_sheets(Office& office, const std::vector<Class>& classes, ScoreSheetOptions options);

}  // namespace ostrel::scores
