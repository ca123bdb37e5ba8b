/*
 * Computes year scores from the two semesters' scores, and graduation scores from the year scores.
 * For each record, `YearComputation` settles course and aggregate rows first, gathering hours,
 * failures and the weighted mean in a `YearTally`; the academic average and the promotion status
 * are then drawn from that tally. Locked cells take part with the value they hold. Graduation is a
 * separate pass that reads the stored year scores, so these have to be computed beforehand.
 */
#include "scores/year_scores.h"

#include "school/pass_mark.h"

namespace ostrel::scores {
namespace {

using enum Semester;

// Converted to `Number` before halving, so an odd total keeps its half: 5 gives 2.5.
Number hours_of(const Stusco& row, int grade) {
  return Number(row.credit_text(grade).total()) / 2;
}

/// A failing year passes when its second semester did and `judged` reaches the limit.
Number raised(Number year, Number second_semester, Number judged, int limit) {
  // Taking a pass mark of 60 and a limit of 40, semesters of 45 and 65 with a year of 55 give 60.
  // With 65 and then 45 the year stays 55, because the second semester failed.
  return year < usual_pass_mark && second_semester >= usual_pass_mark && judged >= limit ? usual_pass_mark
                                                                                         : year;
}

class YearComputation {
 public:
  YearComputation(Office& office, int grade, const PromotionRules& rules)
      : job_(office, rules.codes_in_brackets), settings_(office.settings), grade_(grade), rules_(rules) {}

  void run(const std::vector<Studata>& students) {
    job_.run(students, [this](const Studata&, ScoreRecord& record) { compute(record); });
  }

 private:
  void compute(ScoreRecord& record) {
    record.add_all_aggregates();
    YearTally year;
    for (Stusco& row : record.rows()) {
      if (!row.is_aggregate()) {
        if (job_.knows_course(row) && hours_of(row, grade_) != 0) count_course(row, year);
      } else if (row.d_clano != aggregate::academic && row.d_clano != aggregate::promotion) {
        count_aggregate(row, year);
      }
    }
    // With no counted hours neither the average nor the status is written; aggregate rows settled
    // in the loop keep their new scores.
    if (year.mean.weight == 0) return;

    Score& average = record.find_or_add(aggregate::academic).year_score(grade_);
    // A locked average is left alone, but the promotion status is still judged from it.
    if (!average.locked()) average = Score::rounded(year.mean.value());
    const Promotion status = rules_.judge(average.value(), year);
    record.find_or_add(aggregate::promotion).year_score(grade_) = std::to_string(static_cast<int>(status));
  }

  void count_course(Stusco& row, YearTally& year) const {
    const Number score = settle_course(row);
    const Number hours = hours_of(row, grade_);
    year.mean.add(score, hours);
    ++year.courses;
    // For an unlocked cell this compares the score before rounding, not the one stored in the
    // cell.
    if (score >= usual_pass_mark) return;
    ++year.failed_courses;
    year.failed_hours += hours;
    year.has_low_score |= score < rules_.low_score;
  }

  /// Returns the year score before it is rounded.
  Number settle_course(Stusco& row) const {
    Score& cell = row.year_score(grade_);
    // A locked course score is final: it is neither recomputed nor raised to the pass mark.
    if (cell.locked()) return cell.value();
    WeightedMean mean;
    // Each semester weighs by its own credits: 50 at 2 credits and 80 at 4 give 420 / 6 = 70.
    for (const Semester each : both_semesters) mean.add(score_of(row, each), row.credits(grade_, each));
    const Number score =
        raised(mean.value(), score_of(row, second), score_of(row, first), first_semester_limit_);
    cell = Score::rounded(score);
    return score;
  }

  void count_aggregate(Stusco& row, YearTally& year) const {
    Score& cell = row.year_score(grade_);
    const Number upper = score_of(row, first), lower = score_of(row, second);
    // With neither semester scored, an unlocked cell keeps what it holds and cannot count as a
    // failure.
    if (!cell.locked() && upper == 0 && lower == 0) return;

    // A zero means no score here, so a single semester stands for the year: 0 and 72 give 72,
    // while 70 and 80 give 75.
    const Number of_semesters = upper != 0 && lower != 0 ? ((upper + lower) / 2).rounded() : upper + lower;
    Number score = cell.locked() ? cell.value() : of_semesters;
    const Text& code = row.d_clano;
    if (code == aggregate::conduct)
      score = raised(score, lower, conduct_by_year_ ? score : upper, conduct_limit_);
    if (code == aggregate::practice) score = raised(score, lower, upper, first_semester_limit_);
    if (code == aggregate::physical || code == aggregate::practice || code == aggregate::military)
      year.failed_aggregate |= score < usual_pass_mark;
    // Unlike a course score, a locked conduct or practice score can still be raised above; it is
    // written back locked.
    cell = cell.locked() ? Score::locked_at(score) : Score::rounded(score);
  }

  Number score_of(const Stusco& row, Semester semester) const { return row.score(grade_, semester).number(); }

  RecordJob job_;
  const Settings& settings_;
  const int grade_;
  const PromotionRules& rules_;
  const int first_semester_limit_ = settings_.get(setting::s_a1u_lim);
  const int conduct_limit_ = settings_.get(s_a2u_lim);
  const bool conduct_by_year_ = settings_.get(s_a2u_limchk) == 1;
};

// For years of 70, 0 and 80, an aggregate other than the academic one gets 150 / 2 = 75, since
// only years above zero are counted. The simple academic average divides by all the computed
// grades and gives 50. Without a positive sum or weight, the dividing branches that need one leave
// the old score standing.
void graduate_aggregate(Stusco& row, const WeightedMean& courses, bool simple_average) {
  Number sum;
  int years = 0;
  for (const int grade : computed_grades) {
    sum += row.year_score(grade).value();
    years += row.year_score(grade).value() > 0;
  }
  if (row.d_clano != aggregate::academic) {
    if (sum > 0) row.d_grasco = Score::rounded(sum / years);
  } else if (simple_average) {
    row.d_grasco = Score::rounded(sum / computed_grades.size());
  } else if (courses.weight > 0) {
    row.d_grasco = Score::rounded(courses.value());
  }
}

}  // namespace

void compute_year_scores(Office& office, const std::vector<Studata>& students, int grade,
                         const PromotionRules& rules) {
  YearComputation(office, grade, rules).run(students);
}

void compute_graduation_from_years(Office& office, const std::vector<Studata>& students,
                                   bool simple_average) {
  RecordJob(office).run(students, [&](const Studata&, ScoreRecord& record) {
    const WeightedMean courses = record.graduate_courses([](const Stusco& row) {
      WeightedMean years;
      // A year without hours has weight 0, so its score does not pull the course's mean down.
      for (const int grade : computed_grades) years.add(row.year_score(grade).value(), hours_of(row, grade));
      return years;
    });
    for (Stusco& row : record.aggregates())
      if (row.d_clano != aggregate::promotion) graduate_aggregate(row, courses, simple_average);
  });
}

}  // namespace ostrel::scores
