#pragma once

#include "framework/utility/office.h"

namespace ostrel::statistics {

/// What every statistics sheet of a school year asks for before it is filled.
struct StatisticsFrame {
  int year = 0;
  Text report_date;  ///< as typed; it becomes the sheet's date line
  Text class_mark = "A";
  Text school_code;

  /// The current school year, today and the school's code.
  static StatisticsFrame of(Office& office);
};

/// "中華民國115年12月29日編製" from "115/12/29" or "95/3/5"; a text that is no date is taken apart at its
/// slashes, so that what was typed still shows.
std::string date_line(std::string_view report_date);

}  // namespace ostrel::statistics
