#pragma once

#include "framework/utility/office.h"
#include "school/tables.h"

/// The suspension certificate: a sheet filled from one change record of a student.
namespace ostrel::certificates {

/// A day as the certificate spells it: 九十五年九月十五日, the year whole.
std::string spelled_date(int year, int month, int day);
std::string spelled_date(Date date);

/// What a suspension's date decides: its semester and the end of its period.
struct Suspension {
  Date start;
  std::string semester;  ///< 一 or 二
  Date end;              ///< 31 July in the first semester, 31 January in the second
  /// The second period of code 346, from the end's month and the start's day, to a year after the end; dashes
  /// as wide as the end's words for any other code.
  std::string second_from, second_to;
};

/// From August to December the period ends on 31 July of the next year, and from a January one on 31 July of
/// the same year; from February to July it ends on 31 January of the next year.
Suspension suspension_of(Date start, const Text& change_code);

/// The student's change records of exactly this number, in the order the registry keeps them. When there are
/// several, the clerk is asked of each but the last whether it is the one. None is a Failure.
Stue chosen_change(Office& office, const Text& number);

/// Fills the template sprove and hands the workbook over. A record without a date is refused first.
void print_sprove(Office& office, const Text& number);

}  // namespace ostrel::certificates
