/*
 * Places the students of an entry year within their present classes by the sum of their semester
 * averages, and writes each place to st_ord as a percentage. The averages are joined to the cohort
 * by student number, and the standings are grouped by class. Everything is written through
 * pointers into the cohort, which must stay alive and unsaved until the last class is done.
 */
#include "registry/rank_percentile.h"

#include "registry/student_rows.h"

namespace ostrel::registry {
namespace {

struct Standing {
  Studata* record;
  Number total;
};

/// The grade and the semester of a semester of study, counted from 1.
std::pair<int, Semester> place_of(int semester_of_study) {
  // Semester 5 gives grade 3, first semester; semester 4 gives grade 2, second semester.
  return {(semester_of_study + 1) / 2, semester_of(2 - semester_of_study % 2)};
}

Number total_of(const Stusco& averages, int semesters) {
  Number total;
  for (int each = 1; each <= semesters; ++each) {
    const auto [grade, semester] = place_of(each);
    total += averages.score(grade, semester).value();
  }
  return total;
}

Text percentile(int position, Number class_size) {
  // Place 3 of 40 comes to 7.5 before formatting. The last place gets "99" instead of 100, and the
  // same branch catches a class size of zero before it could divide.
  return position >= class_size ? "99" : (100 * position / class_size).text(2);
}

}  // namespace

void compute_percentiles(Office& office, int entry_year, int semesters) {
  const Text s_e_out = office.settings.get(setting::s_e_out);
  auto cohort = entered_in(office.store, entry_year).edit();
  const std::vector<Stusco> averages = office.store.where(&Stusco::d_no, one_of(cohort, &Studata::st_no))
                                           .where(&Stusco::d_clano, aggregate::academic)
                                           .all();
  const Keyed by_student(averages, &Stusco::d_no);

  std::map<ClassCode, std::vector<Standing>> classes;
  for (Studata& record : cohort) {
    const Stusco* own = by_student.find(record.st_no);
    // Those who have left or have no averages take no place, and their st_ord keeps its old value.
    if (own && !record.has_left(s_e_out))
      classes[record.class_in(office.term)].push_back({&record, total_of(*own, semesters)});
  }
  const auto [grade, semester] = place_of(semesters);
  for (auto& [code, standings] : classes) {
    // The cohort comes in number order and the sort is stable, so equal totals get successive
    // places, the lower number first.
    std::ranges::stable_sort(standings, std::greater{}, &Standing::total);
    for (int position = 0; const Standing& each : standings)
      each.record->st_ord = percentile(++position, each.record->class_size(grade, semester).number());
  }
  cohort.save();
}

}  // namespace ostrel::registry
