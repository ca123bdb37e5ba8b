/*
 * Groups a job's score rows by student, so that averages and graduation scores are worked out in
 * memory and saved together. Building the records loads the matching rows into one shared edit
 * set, and each student's record holds pointers into it. The setters find or add an aggregate row
 * there, and their changes wait for the common save.
 */
#include "scores/score_record.h"

namespace ostrel::scores {

Stusco& ScoreRecord::find_or_add(const Text& code) {
  const auto found = std::ranges::find(rows_, code, &Stusco::d_clano);
  if (found != rows_.end()) return **found;
  return *rows_.emplace_back(&edits_->add({.d_no = student_, .d_clano = code}));
}

void ScoreRecord::add_scored_aggregates() {
  for (const char* code : aggregate::scored) find_or_add(code);
}

void ScoreRecord::add_all_aggregates() {
  add_scored_aggregates();
  find_or_add(aggregate::promotion);
}

void ScoreRecord::set_academic_average(Stage stage, const WeightedMean& mean, Number credits) {
  // Returns before the lookup, so that a semester without scores adds no A1 row.
  if (!mean.has_scores()) return;
  Stusco& row = find_or_add(aggregate::academic);
  stage.score(row) = Score::rounded(mean.value());
  row.credit_text(stage.grade).set_half(stage.semester, credits.text(2));
}

void ScoreRecord::set_practice_average(Stage stage, const WeightedMean& mean) {
  // The A5 row is added even when there is no mean to write.
  Stusco& row = find_or_add(aggregate::practice);
  if (mean.has_scores()) stage.score(row) = Score::rounded(mean.value());
}

WeightedMean ScoreRecord::graduate_courses(const std::function<WeightedMean(const Stusco&)>& mean_of) {
  WeightedMean all;
  for (Stusco& row : courses()) {
    const WeightedMean course = mean_of(row);
    if (course.weight <= 0) continue;
    row.d_grasco = Score::rounded(course.value());
    // The overall mean takes the unrounded score, so that the rounding in the rows does not build
    // up in it.
    all.add(course.value(), course.weight);
  }
  return all;
}

ScoreRecords::ScoreRecords(Store& store, Match students, const Order<Stusco>& fields)
    : edits_(store.where(&Stusco::d_no, std::move(students))
                 .order_by(Stusco::by_student())
                 .only(fields)
                 .edit()) {
  for (Stusco& row : edits_) of(row.d_no).rows_.push_back(&row);
}

void remove_keyless_rows(Store& store) {
  for (const auto key : {&Stusco::d_no, &Stusco::d_clano}) store.where(key, Text()).remove();
}

}  // namespace ostrel::scores
