#pragma once

#include "school/term.h"

namespace ostrel {

/// The base of a text with an encoding of its own. Any text converts to one, so a stored value that
/// breaks the encoding is kept as it is.
struct Encoded : Text {
  using Text::Text;
  Encoded(Text text) : Text(std::move(text)) {}
};

/// School year (2), department (3), grade (1), class character (1), semester (1): "15301211".
struct ClassCode : Encoded {
  using Encoded::Encoded;

  static ClassCode of(Term term, const Text& department, int grade, char character);

  /// "15" for 115.
  Text year() const { return left(2); }
  Text department() const { return mid(3, 3); }
  /// 0 when there is no digit.
  int grade() const { return is_digit(at(6)) ? at(6) - '0' : 0; }
  char character() const { return at(7); }
  Semester semester() const { return semester_of(at(8) - '0'); }

  /// A group that meets for elective courses has a letter where a home class has a digit.
  bool is_elective_group() const { return character() >= 'A'; }
  bool in(Term term) const { return year() == term.gvaryear() && mid(8, 1) == term.gvarul(); }
  /// The same department, grade and class character in another term.
  ClassCode moved_to(Term term) const { return term.gvaryear() + mid(3, 5).padded(5) + term.gvarul(); }
};

/// "01" for 1; "001" with three digits.
Text seat_number(int seat, int digits = 2);

/// A seat as it is stored: trimmed, and "5" made "05". A blank stays blank.
Text typed_seat(const Text& typed);

/// The rows of a score record that are no courses.
namespace aggregate {

inline constexpr const char* academic = "A1";   ///< 智育: the credit-weighted mean
inline constexpr const char* conduct = "A2";    ///< 德育
inline constexpr const char* physical = "A3";   ///< 體育
inline constexpr const char* group = "A4";      ///< 群育
inline constexpr const char* practice = "A5";   ///< 實習: the mean of the practice courses
inline constexpr const char* military = "A6";   ///< 軍訓
inline constexpr const char* promotion = "A7";  ///< 升留級: its year cells hold a status digit

/// Those that hold scores.
inline constexpr std::array scored{academic, conduct, physical, group, practice, military};

}  // namespace aggregate

inline bool is_aggregate(const Text& course_code) {
  return course_code.trimmed().starts_with("A");
}

/// In place of a department at the start of a course code: the course is common to all.
inline constexpr const char* all_departments = "ZZZ";

namespace sex_code {
inline constexpr int male = 1, female = 2;
}

namespace course_kind {
inline constexpr int general = 1, specialised = 2, activity = 3, practice = 4;
}

namespace course_type {
inline constexpr int required = 1, elective = 2, no_credit = 3, certified = 4;
}

}  // namespace ostrel
