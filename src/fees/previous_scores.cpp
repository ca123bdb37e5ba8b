/*
 * Works out which score cell precedes a semester and reads the average and conduct rows for a set
 * of students.
 */
#include "fees/previous_scores.h"

#include "school/queries.h"

namespace ostrel::fees {

std::optional<ScoreCell> previous_semester(int grade, Semester now) {
  if (grade < 1 || grade > 4) return std::nullopt;
  if (now == Semester::second) return ScoreCell{grade, Semester::first};
  if (grade == 1) return std::nullopt;
  return ScoreCell{grade - 1, Semester::second};
}

// `rows_` indexes the elements of `read_`, so `read_` has to be filled first and must not change
// afterwards.
AverageRows::AverageRows(Store& store, const Match& students)
    : read_(store.where(&Stusco::d_no, students)
                .where(&Stusco::d_clano, one_of({aggregate::academic, aggregate::conduct}))
                .order_by(Stusco::by_student())
                .all()),
      rows_(read_, &Stusco::d_no, &Stusco::d_clano) {}

}  // namespace ostrel::fees
