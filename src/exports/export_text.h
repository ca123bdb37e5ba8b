#pragma once

#include <span>

#include "platform/store/table.h"
#include "school/tables.h"

/// What the files for the test and admission bodies share: how a record's values are derived, and the
/// work table that holds the records until they are written.
namespace ostrel::exports {

/// The class part of a registration number: "007" for class 7, "000" for none.
std::string class_serial_text(int t_page);

/// A seat of the three-digit form, "001", as the two digits "01"; any other seat as it is stored.
Text two_digit_seat(const Text& seat);

/// The stored number without "-", "(" and ")".
std::string telephone_text(const Text& telephone);

/// "1" male, "2" female, "0" without personal data.
std::string sex_digit(const Perdata* personal);

/// The first unless it is blank, then the second; trimmed.
Text either(const Text& first, const Text& second);

/// The last two digits of a year: "16" for 116, "00" for 100.
std::string two_digit_year(int year);

/// Where two-digit years of birth dates lost their hundreds; told once when the run ends.
class ShortenedYears {
 public:
  /// "yymmdd" of the date, blank for none. A year of 100 or more loses its first digit and is counted.
  std::string birth_date(Date birth, const Text& student_number, const Text& name);
  /// "yy/mm/dd"; counted as above.
  std::string slashed_birth_date(Date birth, const Text& student_number, const Text& name);
  /// Empty when no year was shortened.
  std::string notice() const;

 private:
  int count_ = 0;
  std::string first_;
};

/// Widths in Big5 bytes of a file's fields, in file order.
using Layout = std::vector<int>;
/// What the file's description calls its fields, in file order, for the operator who checks the records.
using Headings = std::vector<std::string>;

/// The work table of a layout: character fields `prefix`1, `prefix`2… at the layout's widths, numbered with
/// at least `digits` digits (n01, n02…), under the headings.
MemoryTable work_table(std::string name, const Layout& layout, const Headings& headings,
                       std::string_view prefix = "n", int digits = 1);

/// The record of the comma form of a layout: each field but the last holds its trimmed value, cut to the
/// plain width, and a comma; a comma inside a value becomes a blank so that no field shifts.
std::vector<Value> comma_record(std::span<const Text> values, const Layout& plain);
/// One byte wider per field.
Layout comma_layout(const Layout& plain);

}  // namespace ostrel::exports
