/*
 * Times three pieces of score work: printing the sheets of every class, transferring a semester
 * and computing a cohort's year. The two computations first empty fields in the store outside the
 * clock, so that results already there don't shorten the work. Printing is the one job here with a
 * floor, one for each document it leaves.
 */
#include "bench/bare_cells.h"
#include "scores/score_sheet/score_sheets.h"
#include "scores/semester_transfer.h"
#include "scores/year_scores.h"

namespace ostrel::bench {
namespace {

/// The term's scores and ranks are taken out first, so that there is all of the work to do.
void transfer_whole_school(Run& run) {
  const Term term = run.office.term;
  for (const int grade : scores::computed_grades) {
    // The entry year follows from the grade: in 115, grade 1 entered in 115 and grade 3 in 115 - 3
    // + 1 = 113.
    const auto students = run.store.where(&Studata::st_year, year_digits(term.year - grade + 1));
    students.set(Studata::rank_field(grade, term.semester), {});
    const auto records = run.store.where(&Stusco::d_no, one_of(students.all(), &Studata::st_no));
    records.set(Stusco::score_field(grade, term.semester), {});
    records.set(Stusco::credit_text_field(grade), {});
  }
  const std::vector<Class> classes = classes_of(run.store, term).all();
  run.timed([&] { scores::transfer_semester(run.office, classes, {}); });
}

void compute_last_year(Run& run) {
  const scores::StudentChoice cohort{.whole_cohort = true, .year = run.office.term.year - 1, .grade = 2};
  const std::vector<Studata> students = scores::chosen_students(run.office, cohort);
  // This field is named outright while the grade sits in `cohort`, so a change of grade has to
  // change both.
  run.store.where(&Stusco::d_no, one_of(students, &Studata::st_no)).set(&Stusco::d_scot2, {});
  run.timed([&] {
    // The cohort is chosen again inside the clock, so the time includes finding the students as
    // well as computing.
    scores::compute_year_scores(run.office, scores::chosen_students(run.office, cohort), cohort.grade,
                                scores::day_school_rules("1/2", "1/2"));
  });
}

void print_every_class(Run& run) {
  const std::vector<Class> classes = classes_of(run.store, run.office.term).all();
  run.timed([&] { scores::print_exam_sheets(run.office, classes, {}); });
  for (const std::filesystem::path& file : run.documents()) floor_of_cells(run, file);
}

const Job sheets{"scores: the whole school's score sheets", 3, print_every_class};
const Job transfer{"scores: transfer the whole school's semester", 3, transfer_whole_school};
const Job year{"scores: a cohort's year computation", 3, compute_last_year};

}  // namespace
}  // namespace ostrel::bench
