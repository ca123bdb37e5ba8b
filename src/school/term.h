#pragma once

#include <array>

#include "platform/store/match.h"

namespace ostrel {

enum class Semester { first = 1, second = 2 };

inline constexpr std::array both_semesters{Semester::first, Semester::second};

/// 2 is the second semester; anything else is the first.
constexpr Semester semester_of(int number) {
  return number == 2 ? Semester::second : Semester::first;
}

constexpr int number_of(Semester semester) {
  return static_cast<int>(semester);
}

/// One semester of one school year.
struct Term {
  int year = 0;  ///< ROC, in full: 115
  Semester semester = Semester::first;

  /// The school year begins in August and its second semester in February.
  static Term on(Date day);

  /// The year as codes hold it: "15" for 115.
  std::string gvaryear() const { return year_digits(year); }
  /// "1" or "2".
  std::string gvarul() const { return std::to_string(number_of(semester)); }

  Term next() const;
  Term previous() const;

  /// Picks the class codes of this term, in any field that holds one.
  Match classes() const { return shaped(gvaryear() + "?????" + gvarul()); }
  /// Picks the class codes of both semesters of this school year.
  Match classes_of_year() const { return starts_with(gvaryear()); }

  friend auto operator<=>(const Term&, const Term&) = default;
};

}  // namespace ostrel
