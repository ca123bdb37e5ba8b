#pragma once

#include "school/codes.h"

namespace ostrel {

/// In an exam score of a selection row: absent, not entered or not assessed.
inline constexpr Number no_score = -1;

/// A cell of the score record: a whole number right-aligned in three characters (" 85"), "B" and a
/// number for a score that computations must leave alone ("B60"), or blank for no score.
struct Score : Encoded {
  using Encoded::Encoded;

  static Score rounded(Number score) { return score.text(3); }
  static Score locked_at(Number score) { return "B" + score.text(0); }

  bool locked() const { return contains("B"); }
  /// 0 for a blank. Unlike `number()`, it reads a locked score too.
  Number value() const { return locked() ? trimmed().from(2).number() : number(); }
};

/// One semester's credits as courses hold them: "05".
Text credit_half(int credits);

/// The credits of a grade's two semesters: "02/03", "03/", "  /02". A blank half is none.
struct CreditText : Encoded {
  using Encoded::Encoded;

  /// 0 gives a blank half, and two of them a blank text.
  static CreditText of(int first, int second);

  Text half(Semester semester) const { return mid(semester == Semester::first ? 1 : 4, 2); }
  /// `half(semester)` in its two characters, added to the end of `to`.
  void append_half(std::string& to, Semester semester) const {
    to += big5::mid(view(), semester == Semester::first ? 1 : 4, 2);
  }
  int credits(Semester semester) const {
    return Number::leading(big5::mid(view(), semester == Semester::first ? 1 : 4, 2)).to_int();
  }
  int total() const { return credits(Semester::first) + credits(Semester::second); }
  /// Blank, or nothing but the "/".
  bool empty() const { return blank() || trimmed() == "/"; }

  /// Keeps the other half. The "/" arrives with the second half.
  void set_half(Semester semester, const Text& half);
};

}  // namespace ostrel
