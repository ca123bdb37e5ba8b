#pragma once

#include <ranges>
#include <unordered_map>

#include "school/queries.h"
#include "scores/weighted_mean.h"

namespace ostrel::scores {

/// The grades that are computed. The cells of a fourth year are only typed.
inline constexpr std::array computed_grades{1, 2, 3};

/// One semester of one grade, which names a row's credits, score and retake score.
struct Stage {
  int grade = 1;
  Semester semester = Semester::first;

  int credits(const Stusco& row) const { return row.credits(grade, semester); }
  auto& score(auto& row) const { return row.score(grade, semester); }
  auto& retake(auto& row) const { return row.retake_score(grade, semester); }

  /// The higher of the two scores; a blank counts 0.
  Number best_score(const Stusco& row) const { return std::max(score(row).number(), retake(row).number()); }
  /// A blank is below any score.
  bool retake_is_higher(const Stusco& row) const {
    return !retake(row).blank() && (score(row).blank() || retake(row).number() > score(row).number());
  }

  friend auto operator<=>(const Stage&, const Stage&) = default;
};

inline constexpr std::array<Stage, 6> six_stages{{{1, Semester::first},
                                                  {1, Semester::second},
                                                  {2, Semester::first},
                                                  {2, Semester::second},
                                                  {3, Semester::first},
                                                  {3, Semester::second}}};

/// One student's rows while a job changes them: in code order, and then those that it added.
class ScoreRecord {
 public:
  ScoreRecord(Text student, Edits<Stusco>& edits) : student_(std::move(student)), edits_(&edits) {}

  const Text& student() const { return student_; }

  auto rows() const {
    return rows_ | std::views::transform([](Stusco* row) -> Stusco& { return *row; });
  }
  auto courses() const { return rows() | std::views::filter(std::not_fn(&Stusco::is_aggregate)); }
  auto aggregates() const { return rows() | std::views::filter(&Stusco::is_aggregate); }

  Stusco& find_or_add(const Text& code);
  /// Whichever of A1 to A6 are missing.
  void add_scored_aggregates();
  /// And A7.
  void add_all_aggregates();

  /// Writes A1's score and credits of the semester, unless the mean is of nothing but zeros.
  void set_academic_average(Stage stage, const WeightedMean& mean, Number credits);
  /// The same for A5, which has no credits of its own.
  void set_practice_average(Stage stage, const WeightedMean& mean);
  /// Gives each course with credits its graduation score, and returns the mean over all of them.
  WeightedMean graduate_courses(const std::function<WeightedMean(const Stusco&)>& mean_of);

 private:
  friend class ScoreRecords;

  Text student_;
  Edits<Stusco>* edits_;
  std::vector<Stusco*> rows_;
};

/// The score records of a job's students, read at once and saved at once.
class ScoreRecords {
 public:
  /// With `fields`, only those and the key are read.
  ScoreRecords(Store& store, Match students, const Order<Stusco>& fields = {});
  ScoreRecords(Store& store, const Text& student) : ScoreRecords(store, one_of({student})) {}
  ScoreRecords(const ScoreRecords&) = delete;

  ScoreRecord& of(const Text& student) {
    return records_.try_emplace(student, student, edits_).first->second;
  }
  void save() { edits_.save(); }

 private:
  Edits<Stusco> edits_;
  std::unordered_map<Text, ScoreRecord> records_;
};

/// Rows without a student or a code are left over from abandoned typing.
void remove_keyless_rows(Store& store);

}  // namespace ostrel::scores
