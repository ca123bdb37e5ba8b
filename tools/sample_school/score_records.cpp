/*
 * Finishes the student records once the semester scores are in them. For each student the failed
 * courses are retaken first, then the finished grades get their year scores, and a student with
 * six semesters behind them is judged for graduation, which counts on the retake scores being
 * written by then. Enrolments gather in one Retakes, where students of different cohorts can meet
 * in the same class. They reach the store only through its save, which therefore has to follow the
 * last cohort.
 */
#include "sample_school/score_records.h"

#include "sample_school/mean.h"
#include "school/pass_mark.h"

namespace ostrel::sample {
namespace {

constexpr int credits_to_graduate = 160;

// Precondition: the code stands in one of the department's two lists. The electives are searched
// only when the courses do not have it.
Text course_name(const Department& department, const Text& code) {
  const auto found = std::ranges::find(department.courses, code, &Corse::cr_no);
  if (found != department.courses.end()) return found->cr_name;
  return std::ranges::find(department.electives, code, &Corse::cr_no)->cr_name;
}

/// Two in three failed courses are retaken, in the next year or just before graduation. This year's
/// retake scores have not been sent back to the records yet.
void retake(const School& school, Cohort& cohort, const HomeClass& home, Student& student, int semester,
            Retakes& retakes) {
  const Term failed_in = cohort.term(semester);
  const int grade = grade_in(semester), pass_mark = jug_pass(student.identity, grade);
  // Semesters count from 0, so a failure in grade 1 is retaken in semester 2 and one in grade 2 in
  // semester 4; grade 3 is capped at 5, the last semester. There is no retake when the cohort has
  // not come that far or the student has left by then.
  const int later = std::min(grade * 2, 5);
  if (later >= cohort.semesters() || later >= student.leaves) return;
  const Term term = cohort.term(later);

  for (Stusco& row : student.record | std::views::values) {
    const int credits = row.credits(grade, failed_in.semester);
    if (row.is_aggregate() || credits == 0 || row.passed(grade, failed_in.semester, pass_mark)) continue;
    if (cohort.dice.one_in(3)) continue;
    const int score = cohort.dice.one_in(8) ? cohort.dice.between(35, 55) : cohort.dice.between(60, 72);
    if (term != sample_term) row.retake_score(grade, failed_in.semester) = Score::rounded(score);
    // The dice are thrown before this check, so the number of years on file does not alter the
    // draws made here. A retake in an older year changes the record but adds no enrolment.
    if (!school.has_on_file(term.year)) continue;
    retakes.enrol(term.year, course_name(*home.department, row.d_clano), credits,
                  {.sc_no = home.code(term, grade_in(later)),
                   .sc_stno = student.number(),
                   .sc_clno = student.registry.st_clno,
                   .cr_no = row.d_clano,
                   .grade = std::to_string(grade),
                   .ul = failed_in.gvarul(),
                   .sco = score,
                   .osco = row.score(grade, failed_in.semester).value().to_int()});
  }
}

// Scores are weighted by credits, and a course without credits weighs 1: 70 with 2 credits and 85
// with 1 give (140 + 85) / 3 = 75. Blank scores are left out, and if all are blank the mean is
// blank too.
Score mean_score(const Stusco& row, int first_grade, int last_grade, bool with_retakes) {
  Mean mean;
  for (int grade = first_grade; grade <= last_grade; ++grade) {
    for (const Semester semester : both_semesters) {
      const Score& own = row.score(grade, semester);
      const Score& best = with_retakes ? std::max(own, row.retake_score(grade, semester)) : own;
      if (!best.blank()) mean.add(best.value(), std::max(1, row.credits(grade, semester)));
    }
  }
  return mean.credits == 0 ? Score() : Score::rounded(mean.value());
}

// Retakes do not count towards the year score. The promotion mark is written after the loop, which
// supplies the academic score it is judged by and would otherwise replace the mark with a mean.
void close_year(Student& student, int grade) {
  for (Stusco& row : student.record | std::views::values)
    row.year_score(grade) = mean_score(row, grade, grade, false);
  const bool promoted = student.record_row(aggregate::academic).year_score(grade).value() >= usual_pass_mark;
  student.record_row(aggregate::promotion).year_score(grade) = promoted ? "1" : "2";
}

int earned_credits(const Student& student) {
  int earned = 0;
  for (const Stusco& row : student.record | std::views::values) {
    for (int grade = 1; grade <= 3 && !row.is_aggregate(); ++grade) {
      for (const Semester semester : both_semesters) {
        if (row.passed(grade, semester, jug_pass(student.identity, grade)))
          earned += row.credits(grade, semester);
      }
    }
  }
  return earned;
}

// The graduation means are set for all who are judged, the date, document and certificate number
// for graduates alone. The counter belongs to the caller and is raised just before use, so a
// cohort's numbers start at 1 and those who fail leave no gap.
void judge_graduation(Student& student, Date day, int& certificates) {
  for (Stusco& row : student.record | std::views::values) row.d_grasco = mean_score(row, 1, 3, true);
  Studata& registry = student.registry;
  const bool graduates = earned_credits(student) >= credits_to_graduate;
  registry.st_ntg = graduates ? "2" : "1";
  if (!graduates) return;
  registry.st_gdate1 = day;
  registry.st_gdoc1 = approval(day);
  registry.st_gpap1 = CertificateNumber::of(day, "青畢證字第", ++certificates);
}

}  // namespace

void Retakes::enrol(int year, const Text& course_name, int credits, Recrslt enrolment) {
  Recrtab& opened = classes_[{year, course_name, enrolment.grade, enrolment.ul}];
  // A blank code marks a row the map has just made. The counter is kept by year and raised first,
  // so the third class of a year ends in 003.
  if (opened.r_no.blank()) {
    opened = {.r_no = fmt::format("{}{:03}", year_digits(year), ++opened_in_year_[year]),
              .cr_name = course_name,
              .grade = enrolment.grade,
              .ul = enrolment.ul,
              .d_wt = credits};
  }
  ++opened.rcnt;
  enrolment.r_no = opened.r_no;
  enrolments_.push_back(std::move(enrolment));
}

void Retakes::save(Store& store) {
  std::vector<Recrtab> classes;
  std::vector<Recour> demand;
  for (const auto& [key, row] : classes_) {
    classes.push_back(row);
    if (std::get<int>(key) == sample_term.year)
      demand.push_back(
          {.cr_name = row.cr_name, .grade = row.grade, .ul = row.ul, .d_wt = row.d_wt, .rcnt = row.rcnt});
  }
  // The map goes by course name within a year, while codes follow the order of opening, hence the
  // sort.
  sort_rows(classes, Recrtab::by_code());
  store.insert_all(classes);
  store.insert_all(demand);
  store.insert_all(enrolments_);
}

void close_records(const School& school, Cohort& cohort, Retakes& retakes) {
  int certificates = 0;
  for (HomeClass& home : cohort.classes) {
    for (Student& student : home.students) {
      // A student who leaves in semester 3 has finished semesters 0 to 2, so three are searched
      // for failures and 3 / 2 = 1 year is closed.
      const int semesters = std::min(cohort.semesters(), student.leaves);
      for (int semester = 0; semester < semesters; ++semester)
        retake(school, cohort, home, student, semester, retakes);
      for (int grade = 1; grade <= semesters / 2; ++grade) close_year(student, grade);
      if (semesters == 6) judge_graduation(student, Date::roc(cohort.entry_year + 3, 6, 10), certificates);
    }
  }
}

}  // namespace ostrel::sample
