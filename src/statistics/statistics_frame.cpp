/*
 * Supplies the defaults of a statistics sheet and turns the typed report date into its date line,
 * parsed as a date where possible and otherwise split at its slashes.
 */
#include "statistics/statistics_frame.h"

#include "framework/utility/wording.h"

namespace ostrel::statistics {

StatisticsFrame StatisticsFrame::of(Office& office) {
  return {.year = office.term.year,
          .report_date = office.today().text(),
          .school_code = office.settings.get(setting::s_ttlno)};
}

std::string date_line(std::string_view report_date) {
  if (const Date day = Date::parse_roc(trim(report_date)); !day.blank()) return roc_date::report_line(day);
  // "115/6" gives 115, 6 and an empty day; without a slash the whole text becomes the year, and
  // whatever follows a third slash is dropped.
  std::array<std::string_view, 3> parts;
  for (std::string_view& part : parts) {
    const auto slash = report_date.find('/');
    part = report_date.substr(0, slash);
    report_date.remove_prefix(slash == std::string_view::npos ? report_date.size() : slash + 1);
  }
  return fmt::format("中華民國{}年{}月{}日編製", parts[0], parts[1], parts[2]);
}

}  // namespace ostrel::statistics
