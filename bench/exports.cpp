#include "bench/harness.h"
#include "exports/export_file.h"
#include "exports/recommendation_scores.h"
#include "exports/score_definitions.h"
#include "exports/technical_college.h"
#include "platform/files/fixed_width.h"
#include "platform/files/replace.h"
#include "school/queries.h"

namespace ostrel::bench {
namespace {

using namespace exports;

/// Every grade-3 class of the term, marked for the export, with every member unmarked.
std::vector<Class> grade_three(Run& run) {
  std::vector<Class> classes = classes_of(run.store, run.office.term).all();
  std::erase_if(classes, [](const Class& each) { return each.cl_no.grade() != 3; });
  run.store.where(&Class::cl_no, one_of(classes, &Class::cl_no)).set(&Class::cl_mark1, "3");
  run.store.where(&Scou::sc_no, one_of(classes, &Class::cl_no)).set(&Scou::sc_mark, "");
  for (Class& each : classes) each.cl_mark1 = "3";
  return classes;
}

/// The floor writes the same bytes alone.
void write_alone(Run& run, const std::filesystem::path& file) {
  const std::string bytes = read_file(file);
  run.floor([&] { replace_file(run.root / "floor.txt", bytes); });
}

void required_scores(Run& run) {
  const std::vector<Class> classes = grade_three(run);
  const std::filesystem::path file = export_file(run.office, required_scores_file_name);
  run.timed([&] {
    const std::vector<Uvcode> rows = definitions<Uvcode>(run.store);
    const ExportWalk walk(run.store, run.office.term.semester, classes,
                          {.class_mark = "3", .keeps_withdrawn = true, .in_seat_order = false});
    MemoryTable records = required_scores_table(run.store, walk, rows, true);
    align_scores(records);
    std::ignore = write_fixed_width_text(records, file);
  });
  write_alone(run, file);
}

void technical_college(Run& run) {
  const std::vector<Class> classes = grade_three(run);
  const std::filesystem::path file = export_file(run.office, technical_college_file_name);
  run.timed([&] {
    const ExportWalk walk(run.store, run.office.term.semester, classes, {.class_mark = "3"});
    ShortenedYears years;
    const TechnicalCollegeRun options{
        .school_code = "123", .system = "1", .school_year = run.office.term.year};
    std::ignore = write_fixed_width_text(technical_college_table(run.store, walk, options, years), file);
  });
  write_alone(run, file);
}

const Job required{"exports: R.txt of every grade-3 class", 3, required_scores};
const Job test_registration{"exports: stu_42.txt of every grade-3 class", 3, technical_college};

}  // namespace
}  // namespace ostrel::bench
