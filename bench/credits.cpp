/*
 * Times the failed-credit comparison for all classes of the term and the graduation judgement for
 * its graduating grade. The first has a floor that writes the finished file's bytes again; the
 * second has one built from the cells of its workbook.
 */
#include "bench/bare_cells.h"
#include "credits/earned_credits.h"
#include "credits/graduation.h"
#include "credits/ntg_compare.h"
#include "platform/files/replace.h"
#include "school/queries.h"

namespace ostrel::bench {
namespace {

void compare_whole_school(Run& run) {
  const std::vector<Class> classes = classes_of(run.store, run.office.term).all();
  const credits::FailedRunOptions options{.stem = credits::usual_stem(run.office), .to_workbook = false};
  const std::filesystem::path file = credits::failed_credit_file(run.office, options.stem);
  // Must come before the job writes, since undoing the store's changes wouldn't bring a file back.
  run.keep_as_it_was(file);
  run.store.from<Studata>().set(&Studata::st_ntg, "0");
  run.timed([&] { credits::ntg_compare(run.office, classes, options, {.skip_this_semester = false}); });

  const std::string bytes = read_file(file);
  // The bytes are already in memory and go to another file, so the floor is the writing alone.
  run.floor([&] { replace_file(run.root / "bare.dbf", bytes); });
}

void judge_third_grade(Run& run) {
  // A copy to be changed: the marks set below live in these objects and aren't stored.
  std::vector<Class> classes = classes_of(run.store, run.office.term).all();
  std::erase_if(classes, [](const Class& each) { return each.cl_no.grade() != credits::graduating_grade; });
  // Their last semester is still to come, and by the full standards nobody would be flagged.
  for (Class& each : classes) each.cl_gra1 = each.cl_gra2 = 100;
  run.timed([&] { credits::judge_graduation(run.office, classes, {}); });
  // In term year 100 the workbook is looked for as 100gralst.xlsx.
  floor_of_cells(run, run.root / fmt::format("{}gralst.xlsx", run.office.term.year));
}

const Job comparison{"failed-credit comparison of the whole school", 3, compare_whole_school};
const Job judgement{"graduation judgement of one cohort", 3, judge_third_grade};

}  // namespace
}  // namespace ostrel::bench
