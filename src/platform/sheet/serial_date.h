#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/store/value.h"

/// Workbook files keep a date as a count of days, which only its number format tells from a number.
namespace ostrel {

/// None before March 1900, where spreadsheet programs disagree.
std::optional<double> serial_of(Date date);

/// Whether a number format shows a day. A time of day alone does not count.
bool is_date_format(std::string_view code);
/// Whether a number format shows a time of day and no day.
bool is_time_format(std::string_view code);

/// A cell's value as a reader takes it from its file.
struct ReadValue {
  ReadValue(Value value, bool time_of_day = false) : value(std::move(value)), time_of_day(time_of_day) {}

  Value value;
  bool time_of_day;  ///< a number formatted as a time, which `value` holds as the text that it shows
};

/// What the numbers of one workbook file mean.
class NumberFormats {
 public:
  enum class Shown { number, date, time };

  void count_from_1904() { from_1904_ = true; }
  void define(int id, std::string_view code);
  /// Adds the next cell style, by the id of its number format.
  void add_style(int format_id) { style_formats_.push_back(format_id); }
  /// A date, a number, or a time of day as the text that it shows, "08:30", so that no reader takes it for
  /// a figure; a figure too large to be a Number comes as text.
  ReadValue value(double stored, std::size_t style) const;

 private:
  Shown shown(int id) const;

  std::map<int, Shown> shown_;
  std::vector<int> style_formats_;
  bool from_1904_ = false;
};

}  // namespace ostrel
