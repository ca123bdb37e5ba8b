/*
 * Translates between dates and the day counts of workbook files, and tells from a number format
 * whether a stored number is a date, a time or a plain number. `NumberFormats` has to know the
 * file's formats and styles before `value` can look up a cell's style and convert its number.
 * Format codes are judged by the letters left after `bare` strips the literal pieces.
 */
#include "platform/sheet/serial_date.h"

#include <cmath>

namespace ostrel {
namespace {

using namespace std::chrono;

// Counted from here, serial 61 is 1 March 1900 and serial 1462 is 1 January 1904, day 0 of files
// that count from 1904.
constexpr sys_days day_zero = 1899y / December / 30;
constexpr int first_sure_serial = 61;
constexpr int last_serial = 2'958'465;
constexpr int serial_of_1904 = 1462;

/// The code in capitals, without its quoted, escaped and bracketed pieces.
std::string bare(std::string_view code) {
  std::string letters;
  for (std::size_t at = 0; at < code.size(); ++at) {
    switch (code[at]) {
      // The `min` lets an unclosed quote end the loop; `npos` plus one would wrap to 0 and start
      // over.
      case '"': at = std::min(code.find('"', at + 1), code.size()); break;
      case '[': at = std::min(code.find(']', at), code.size()); break;
      case '\\':
      case '_':
      case '*': ++at; break;
      default: letters += code[at];
    }
  }
  return upper(letters);
}

}  // namespace

std::optional<double> serial_of(Date date) {
  if (date.blank()) return std::nullopt;
  const auto serial = (sys_days(date.calendar_day()) - day_zero).count();
  return serial < first_sure_serial ? std::nullopt : std::optional<double>(serial);
}

bool is_date_format(std::string_view code) {
  const std::string letters = bare(code);
  const auto has = [&](const char* any) { return letters.find_first_of(any) != std::string::npos; };
  // Tested first because E counts as a day's letter below: "General" and "0.00E+00" would
  // otherwise pass as dates.
  if (letters.find("GENERAL") != std::string::npos || has("0#")) return false;
  // M alone is a month, but beside H or S it is minutes.
  return has("YDE") || (has("M") && !has("HS"));
}

bool is_time_format(std::string_view code) {
  const std::string letters = bare(code);
  const auto has = [&](const char* any) { return letters.find_first_of(any) != std::string::npos; };
  if (letters.find("GENERAL") != std::string::npos || has("0#") || is_date_format(code)) return false;
  return has("HS");
}

void NumberFormats::define(int id, std::string_view code) {
  shown_[id] = is_date_format(code) ? Shown::date : is_time_format(code) ? Shown::time : Shown::number;
}

NumberFormats::Shown NumberFormats::shown(int id) const {
  if (const auto defined = shown_.find(id); defined != shown_.end()) return defined->second;
  // The built-in formats; those from 27 on are the ROC dates and the times of the Taiwanese editions.
  if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 31) || id == 36 || id == 50 || id == 51 ||
      id == 54 || id == 57 || id == 58)
    return Shown::date;
  if ((id >= 18 && id <= 21) || (id >= 32 && id <= 35) || (id >= 45 && id <= 47) || id == 55 || id == 56)
    return Shown::time;
  return Shown::number;
}

ReadValue NumberFormats::value(double stored, std::size_t style) const {
  // Written as a negation so that NaN, which fails the comparison, is caught as well.
  if (!(std::abs(stored) < 1e18)) return {Text(fmt::format("{}", stored))};
  const Shown kind = style < style_formats_.size() ? shown(style_formats_[style]) : Shown::number;
  const double serial = std::floor(stored) + (from_1904_ ? serial_of_1904 : 0);
  // A date outside these bounds falls through to a plain number.
  if (kind == Shown::date && serial >= first_sure_serial && serial <= last_serial)
    return {Date(day_zero + days(static_cast<int>(serial)))};
  if (kind == Shown::time && stored >= 0) {
    // 0.354166667 gives 30,600 seconds, shown as "08:30". The last modulo turns a fraction that
    // rounds up to 86,400 into midnight.
    const auto seconds = std::llround((stored - std::floor(stored)) * 86'400) % 86'400;
    const std::string shown = fmt::format("{:02}:{:02}", seconds / 3600, seconds / 60 % 60);
    return {Text(seconds % 60 == 0 ? shown : fmt::format("{}:{:02}", shown, seconds % 60)), true};
  }
  return {Number::nearest(stored)};
}

}  // namespace ostrel
