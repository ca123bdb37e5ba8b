/*
 * Removes repeated rows from the score records and brings the remaining ones into one form. Both
 * functions walk the rows ordered by student and compare each with one before it, so they rely on
 * equal keys lying side by side. merge_repeated_rows carries data forward into the last row, while
 * tidy_score_records keeps the first row as it is and then tidies its cells grade by grade.
 */
#include "scores/record_tidying.h"

namespace ostrel::scores {
namespace {

using enum Semester;

bool same_key(const Stusco& one, const Stusco& other) {
  return one.d_no == other.d_no && one.d_clano == other.d_clano;
}

void fill_blanks(Stusco& later, const Stusco& earlier) {
  const auto fill = [&](auto field) {
    if ((later.*field).blank()) later.*field = earlier.*field;
  };
  fill(&Stusco::d_mslt);
  fill(&Stusco::d_grasco);
  for (const int grade : {1, 2, 3, 4}) {
    fill(Stusco::year_score_field(grade));
    for (const Semester semester : both_semesters) {
      fill(Stusco::score_field(grade, semester));
      fill(Stusco::retake_score_field(grade, semester));
      // Credits are merged by half, so a row with just the second semester's credits can take the
      // first semester's from the earlier row.
      const Text half = earlier.credit_text(grade).half(semester);
      if (later.credit_text(grade).half(semester).blank() && !half.blank())
        later.credit_text(grade).set_half(semester, half);
    }
  }
}

void tidy_cell(Score& cell, bool has_credits) {
  // A locked cell is left exactly as it was typed.
  if (cell.blank() || cell.locked()) return;
  const Text typed = cell.trimmed();
  // A point in third place means that two digits stand before it, and the decimals are cut off
  // without rounding.
  const Text kept = typed.left(typed.at(3) == '.' ? 2 : 3);
  // Pads on the left to three characters: "85" becomes " 85". A zero survives only where the
  // semester has credits.
  cell = typed == "0" && !has_credits ? "" : std::string(3 - kept.width(), ' ') + kept;
}

void tidy_grade(Stusco& row, int grade) {
  const auto earned = [&](Semester semester) {
    return !row.score(grade, semester).blank() || row.retake_score(grade, semester).value() > 0 ||
           row.type() == course_type::certified;
  };
  // Both answers are taken before anything changes, because tidy_cell may clear the scores they
  // depend on.
  const bool keeps_first = earned(first), keeps_second = earned(second);
  CreditText& credits = row.credit_text(grade);
  // Blanks take the place of the first half so that the second keeps its position: with "3" earned
  // there, the text becomes "  /3". If neither half is earned, the next step cuts off the second
  // as well.
  if (!keeps_first && !credits.half(first).blank())
    credits = (keeps_second ? "  /" : "   ") + credits.half(second);
  if (!keeps_second && !credits.half(second).blank()) credits = credits.padded(2) + (keeps_first ? "/" : "");

  // Follows the trimming of the credits, so that a zero also goes when its semester has just lost
  // them.
  for (const Semester semester : both_semesters) {
    tidy_cell(row.score(grade, semester), !credits.half(semester).blank());
    tidy_cell(row.retake_score(grade, semester), !credits.half(semester).blank());
  }
  tidy_cell(row.year_score(grade), !credits.blank());
}

}  // namespace

int merge_repeated_rows(Store& store, const Text& cohort) {
  Transaction transaction(store);
  auto rows = store.where(&Stusco::d_no, starts_with(cohort)).order_by(Stusco::by_student()).edit();
  int merged = 0;
  for (const Stusco* earlier = nullptr; Stusco & row : rows) {
    if (earlier && same_key(*earlier, row)) {
      // Must come before the removal, as it reads the earlier row. Of three equal rows the first
      // fills the second and the second fills the third, so the nearest value wins.
      fill_blanks(row, *earlier);
      rows.remove(*earlier);
      ++merged;
    }
    earlier = &row;
  }
  rows.save();
  transaction.commit();
  return merged;
}

int tidy_score_records(Store& store) {
  Transaction transaction(store);
  remove_keyless_rows(store);
  auto rows = store.from<Stusco>().order_by(Stusco::by_student()).edit();
  int deleted = 0;
  for (const Stusco* kept = nullptr; Stusco & row : rows) {
    // `kept` does not move on here, so further repeats are compared with the same first row. Their
    // data is not merged into it.
    if (kept && same_key(*kept, row)) {
      rows.remove(row);
      ++deleted;
      continue;
    }
    for (const int grade : computed_grades) tidy_grade(row, grade);
    kept = &row;
  }
  rows.save();
  transaction.commit();
  return deleted;
}

}  // namespace ostrel::scores
