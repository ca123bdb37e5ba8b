/*
 * Maps dates to school terms and steps between neighbouring terms.
 */
#include "school/term.h"

namespace ostrel {

Term Term::on(Date day) {
  if (day.month() >= 8) return {day.roc_year(), Semester::first};
  // January of ROC 115 still counts as 114, first semester; February to July are 114, second.
  return {day.roc_year() - 1, day.month() == 1 ? Semester::first : Semester::second};
}

Term Term::next() const {
  return semester == Semester::first ? Term{year, Semester::second} : Term{year + 1, Semester::first};
}

Term Term::previous() const {
  return semester == Semester::second ? Term{year, Semester::first} : Term{year - 1, Semester::second};
}

}  // namespace ostrel
