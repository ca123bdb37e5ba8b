/*
 * Works out averages and graduation scores from the semester and retake scores and puts them into
 * the aggregate rows. The recomputing functions hand a lambda to RecordJob::run, which supplies
 * each student's ScoreRecord and saves afterwards, so the helpers here change rows in memory and
 * open no transaction. mark_retakers works on the registry instead, in a transaction of its own,
 * and the students it returns can be the input of recompute_retakes.
 */
#include "scores/recomputation.h"

#include <set>

#include "framework/utility/runs.h"
#include "platform/store/keyed.h"

namespace ostrel::scores {
namespace {

constexpr const char* retaker_mark = "R";

// One semester with a higher retake is enough. A set holds a student once however many rows
// qualify, and lets mark_retakers strike off the numbers it finds in the registry.
std::set<Text> students_who_bettered_a_score(Store& store, const Text& cohort) {
  std::set<Text> students;
  for (const Stusco& row : store.where(&Stusco::d_no, starts_with(cohort)).all())
    if (std::ranges::any_of(six_stages, [&](Stage stage) { return stage.retake_is_higher(row); }))
      students.insert(row.d_no);
  return students;
}

/// Returns whether the course's credits count.
bool add_beside_original(WeightedMean& mean, const Stusco& row, Stage stage) {
  const Score &score = stage.score(row), &retake = stage.retake(row);
  const bool only_retaken = score.blank() && !retake.blank();
  const bool bettered = retake.number() > score.number() && !retake.blank();
  // With 3 credits, a score of 50 and a retake of 70, both are added and the mean is 60 over a
  // weight of 6. A course that has just a retake score must not bring in its blank semester score
  // as well.
  if (!only_retaken) mean.add(score.number(), stage.credits(row));
  if (bettered) mean.add(retake.number(), stage.credits(row));
  // False is left for a row without a semester score whose retake does not beat the blank either;
  // the caller then leaves out its credits.
  return bettered || !only_retaken;
}

void recompute_retaken_semester(RecordJob& job, ScoreRecord& record, Stage stage, RetakeRule rule) {
  // A semester without any retake score keeps the average it has. This also holds for a record
  // without courses, as all_of is true for an empty range.
  if (std::ranges::all_of(record.courses(), [&](const Stusco& row) { return stage.retake(row).blank(); }))
    return;
  WeightedMean mean;
  // Counted apart from the mean's weight, because add_beside_original may add a course to the mean
  // twice while its credits count once.
  int credits = 0;
  for (const Stusco& row : record.courses()) {
    if (!job.knows_course(row)) continue;
    if (rule == RetakeRule::higher_score) {
      mean.add(stage.best_score(row), stage.credits(row));
    } else if (!add_beside_original(mean, row, stage)) {
      continue;
    }
    credits += stage.credits(row);
  }
  record.set_academic_average(stage, mean, credits);
}

void graduate(ScoreRecord& record) {
  const WeightedMean academic = record.graduate_courses([](const Stusco& row) {
    WeightedMean course;
    for (const Stage stage : six_stages)
      course.add((stage.retake_is_higher(row) ? stage.retake(row) : stage.score(row)).number(),
                 stage.credits(row));
    return course;
  });
  for (Stusco& row : record.aggregates()) {
    if (row.d_clano == aggregate::academic) {
      // Without any weight there is no mean to take, so the row keeps its graduation score.
      if (academic.weight > 0) row.d_grasco = Score::rounded(academic.value());
    } else if (std::ranges::count(aggregate::scored, row.d_clano) > 0) {
      // These rows have no credits to weigh by, so their semesters count alike. Zeros are left
      // out: 80, 70 and four zeros give 75, not 25.
      WeightedMean semesters;
      for (const Stage stage : six_stages)
        if (const Number score = stage.score(row).number(); score != 0) semesters.add(score);
      if (semesters.sum > 0) row.d_grasco = Score::rounded(semesters.value());
    }
  }
}

}  // namespace

void recompute_semester(Office& office, const std::vector<Studata>& students, Stage stage,
                        bool count_retakes) {
  RecordJob job(office);
  job.run(students, [&](const Studata&, ScoreRecord& record) {
    record.add_scored_aggregates();
    WeightedMean mean;
    for (const Stusco& row : record.courses())
      if (job.knows_course(row))
        mean.add(count_retakes ? stage.best_score(row) : stage.score(row).number(), stage.credits(row));
    // Each course enters this mean once, so its weight can stand for the credits, unlike in
    // recompute_retaken_semester.
    record.set_academic_average(stage, mean, mean.weight);
  });
}

std::vector<Studata> mark_retakers(Office& office, int entry_year) {
  Store& store = office.store;
  const Text year = year_digits(entry_year);
  const Query<Studata> cohort = store.where(&Studata::st_year, year);

  Transaction transaction(store);
  std::set<Text> numbers = students_who_bettered_a_score(store, year.mid(2, 1));
  const Query<Studata> retakers = store.where(&Studata::st_no, one_of(numbers));
  // Clearing must come before marking, or it would wipe out the new marks of this entry year.
  cohort.set(&Studata::st_mark, "");
  retakers.set(&Studata::st_mark, retaker_mark);
  transaction.commit();

  // What stays in the set after this loop are numbers with score rows but no registry row, which
  // the operator is told of.
  for (const Studata& found : retakers.only({&Studata::st_no}).all()) numbers.erase(found.st_no);
  Warnings unknown;
  for (const Text& number : numbers)
    unknown.add("學號：" + padded(number, &Stusco::d_no) + "找不到對應的學籍資料");
  unknown.tell(office.clerk, "下列學生沒有學籍資料：", Icon::stop);
  // Marking went by student number, but the result is limited to the entry year in the registry.
  return cohort.where(&Studata::st_mark, retaker_mark).order_by(Studata::by_number()).all();
}

void recompute_retakes(Office& office, const std::vector<Studata>& students, RetakeRule rule,
                       bool to_present_grade) {
  RecordJob job(office);
  job.run(still_at_school(office, students), [&](const Studata& student, ScoreRecord& record) {
    record.add_scored_aggregates();
    for (const Stage stage : six_stages) {
      // The stages run in order of grade, so the first one beyond the student's grade ends the
      // loop: grade 2 stops at the first stage of grade 3. A blank grade sets no limit.
      if (to_present_grade && !student.st_grade.blank() && student.st_grade.number() < stage.grade) break;
      office.clerk.progress(
          fmt::format("{}-{}-{}", padded(student, &Studata::st_no), stage.grade, number_of(stage.semester)));
      recompute_retaken_semester(job, record, stage, rule);
    }
  });
}

void compute_graduation_scores(Office& office, const std::vector<Studata>& students) {
  RecordJob(office).run(students, [](const Studata&, ScoreRecord& record) { graduate(record); });
}

void recompute_practice(Office& office, const std::vector<Studata>& students) {
  const std::vector<Corse> courses = office.store.from<Corse>().all();
  const Keyed by_code(courses, &Corse::cr_no);
  RecordJob(office).run(students, [&](const Studata&, ScoreRecord& record) {
    std::vector<Stusco> practice;
    // A row whose course is not defined is passed over without a complaint, since it cannot be
    // told whether it is practice.
    for (const Stusco& row : record.courses())
      if (const Corse* course = by_code.find(row.d_clano); course && course->is_practice())
        practice.push_back(row);
    // Without practice courses the averages already in the record stay as they are.
    if (practice.empty()) return;
    for (const Stage stage : six_stages) {
      WeightedMean mean;
      for (const Stusco& row : practice) mean.add(stage.best_score(row), stage.credits(row));
      record.set_practice_average(stage, mean);
    }
  });
}

}  // namespace ostrel::scores
