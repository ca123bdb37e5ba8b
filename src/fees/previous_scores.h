#pragma once

#include <optional>

#include "platform/store/keyed.h"
#include "school/tables.h"

/// What aid applications take from the score record: the academic average and conduct of the semester before.
namespace ostrel::fees {

/// A semester's cell of the score record.
struct ScoreCell {
  int grade = 0;
  Semester semester = Semester::first;

  Score of(const Stusco& row) const { return row.score(grade, semester); }
};

/// The semester before `now` of a student in `grade`: in a first semester the second of the grade below, in a
/// second the first of his own. A first-year's first semester has none; none either for a grade out of 1
/// to 4.
std::optional<ScoreCell> previous_semester(int grade, Semester now);

/// The rows A1 and A2 of these students' score records.
class AverageRows {
 public:
  AverageRows(Store& store, const Match& students);

  const Stusco* academic(const Text& student) const { return rows_.find(student, aggregate::academic); }
  const Stusco* conduct(const Text& student) const { return rows_.find(student, aggregate::conduct); }

 private:
  std::vector<Stusco> read_;
  Keyed<const Stusco, Text, Text> rows_;
};

}  // namespace ostrel::fees
