/*
 * Times the subject ranking of grade 3 and the gathering of the score notices for all classes of
 * the term. Class lists and templates are prepared before the clock starts; only the ranking is
 * set against a floor, taken from its dump `ordnum.xlsx`.
 */
#include "bench/bare_cells.h"
#include "framework/utility/course_templates.h"
#include "reports/notice/print_notices.h"
#include "reports/subject_ranking.h"

namespace ostrel::bench {
namespace {

/// The floor has the cells of the dump, and not the far fewer of the class sheets.
void rank_third_grade(Run& run) {
  std::vector<Class> classes = classes_of(run.store, run.office.term).all();
  std::erase_if(classes,
                [](const Class& each) { return each.cl_no.grade() != 3 || each.cl_no.is_elective_group(); });
  std::vector<CourseTemplates<Crtable>::Model> models;
  // Each class is paired with its first member as the model to copy from. The copying comes before
  // `run.timed`, so its cost stays out of the ranking.
  for (const Class& each : classes) models.push_back({each.cl_no, first_member_of(run.store, each.cl_no)});
  CourseTemplates<Crtable>(run.office).copy_records(models, true);

  run.timed([&] { reports::print_subject_ranking(run.office, classes, {}); });
  floor_of_cells(run, run.root / "ordnum.xlsx");
}

void gather_every_notice(Run& run) {
  const std::vector<Class> classes = classes_of(run.store, run.office.term).all();
  run.timed([&] { reports::gather_and_keep(run.office, classes, {.two_decimals = true}); });
}

const Job ranking{"subject ranking of one grade", 3, rank_third_grade};
const Job notices{"gather the whole school's score notices", 3, gather_every_notice};

}  // namespace
}  // namespace ostrel::bench
