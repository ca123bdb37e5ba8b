#pragma once

#include "framework/corvel/corvel.h"
#include "statistics/statistics_frame.h"

namespace ostrel::statistics {

/// The boxes that every statistics screen of a school year begins with, as lines of a Form.
inline std::vector<Items> frame_lines(StatisticsFrame& frame, const std::string& mark_tip = {}) {
  return {{Spinner{"[學年度]", frame.year, 1, 999}},
          {Box{"[報表日期]", frame.report_date}.width(10)},
          {Box{"[班級記號]", frame.class_mark}.mask("!").tip(mark_tip)},
          {Box{"[學校代碼]", frame.school_code}.width(10)}};
}

}  // namespace ostrel::statistics
