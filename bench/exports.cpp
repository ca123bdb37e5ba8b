/*
 * Times the exports for the third-grade classes of the term. Each job starts with grade_three,
 * which marks the classes outside the clock, then walks their students, builds a table and writes
 * it on the clock. Jobs with fixed-width text files get a floor that writes the same bytes again,
 * while the English-test roster gets one for its cells. Four of the jobs share their frame through
 * walk_and_write and differ only in the table they build.
 */
#include "bench/bare_cells.h"
#include "exports/ability_test.h"
#include "exports/english_test.h"
#include "exports/export_file.h"
#include "exports/library_file.h"
#include "exports/recommendation_list.h"
#include "exports/recommendation_scores.h"
#include "exports/score_definitions.h"
#include "exports/technical_college.h"
#include "framework/utility/documents.h"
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
  // The mark goes into the store here and into the objects further down, because these were read
  // before the update and would otherwise still carry the old one.
  run.store.where(&Class::cl_no, one_of(classes, &Class::cl_no)).set(&Class::cl_mark1, "3");
  run.store.where(&Scou::sc_no, one_of(classes, &Class::cl_no)).set(&Scou::sc_mark, "");
  for (Class& each : classes) each.cl_mark1 = "3";
  return classes;
}

/// The floor writes the same bytes alone.
void write_alone(Run& run, const std::filesystem::path& file) {
  // Read here, outside the floor, which is then left with nothing but the writing. It must run
  // after the job has made its file.
  const std::string bytes = read_file(file);
  run.floor([&] { replace_file(run.root / "floor.txt", bytes); });
}

// Has its own frame because its walk is set up differently: it keeps withdrawn students and
// doesn't follow seat order. Reading the definitions is part of the timed work.
void required_scores(Run& run) {
  const std::vector<Class> classes = grade_three(run);
  const std::filesystem::path file = export_file(run.office, required_scores_file_name);
  run.timed([&] {
    const std::vector<Uvcode> rows = definitions<Uvcode>(run.store);
    const ExportWalk walk(run.store, run.office.term.semester, classes,
                          {.class_mark = "3", .keeps_withdrawn = true, .in_seat_order = false});
    MemoryTable records = required_scores_table(run.store, walk, rows, true);
    // Works on the finished table and must come before the writing, so that the file gets the
    // aligned scores.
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
    // Made anew inside the clock, so no run starts with what an earlier one left in it.
    ShortenedYears years;
    const TechnicalCollegeRun options{
        .school_code = "123", .system = "1", .school_year = run.office.term.year};
    std::ignore = write_fixed_width_text(technical_college_table(run.store, walk, options, years), file);
  });
  write_alone(run, file);
}

/// A file of the walk's students, as the export screens write it.
void walk_and_write(Run& run, const std::string& name,
                    const std::function<MemoryTable(const ExportWalk&, ShortenedYears&)>& records) {
  // Marking the classes and naming the file stay outside the clock. The callback is called inside
  // it, so whatever a job does there to build its records is timed with the walk and the writing.
  const std::vector<Class> classes = grade_three(run);
  const std::filesystem::path file = export_file(run.office, name);
  run.timed([&] {
    const ExportWalk walk(run.store, run.office.term.semester, classes, {.class_mark = "3"});
    ShortenedYears years;
    std::ignore = write_fixed_width_text(records(walk, years), file);
  });
  write_alone(run, file);
}

void ability_test(Run& run) {
  const AbilityTestRun options{
      .unit_code = "123", .level = "1", .area = "01", .school_year = run.office.term.year};
  // The file's name follows from the unit code set above, so another code also means another file.
  walk_and_write(run, ability_test_file_name(options.unit_code), [&](const ExportWalk& walk, auto& years) {
    return ability_test_table(run.store, walk, options, years);
  });
}

void recommendation_list(Run& run) {
  // The only one of these tables built from the walk alone, without the store or the shortened
  // years.
  walk_and_write(run, recommendation_list_file_name,
                 [](const ExportWalk& walk, auto&) { return recommendation_list_table(walk, Text("123")); });
}

void library_readers(Run& run) {
  walk_and_write(run, library_file_name, [&](const ExportWalk& walk, auto& years) {
    return library_table(run.store, walk, {"1", "2", "3"}, years);
  });
}

void elective_scores(Run& run) {
  walk_and_write(run, elective_scores_file_name, [&](const ExportWalk& walk, auto&) {
    // The definitions are read within the callback, so they count towards the job's time as in
    // required_scores.
    MemoryTable records = elective_scores_table(run.store, walk, definitions<Uvcodes>(run.store), true);
    align_scores(records);
    return records;
  });
}

/// The floor writes the roster's cells alone.
void english_test(Run& run) {
  const std::vector<Class> classes = grade_three(run);
  run.timed([&] {
    const ExportWalk walk(run.store, run.office.term.semester, classes, {.class_mark = "3"});
    hand_over(run.office, english_test_roster(run.office, walk), "全民英檢名冊");
  });
  // The clerk lists the documents it is asked to open in order, so the last one is the roster just
  // handed over.
  floor_of_cells(run, run.documents().back());
}

// The titles spell the file names as plain text. S123.dat, for one, rests on the unit code in
// ability_test, so a change there has to be made here too.
const Job required{"exports: R.txt of every grade-3 class", 3, required_scores};
const Job test_registration{"exports: stu_42.txt of every grade-3 class", 3, technical_college};
const Job ability{"exports: S123.dat of every grade-3 class", 3, ability_test};
const Job recommended{"exports: LIST.txt of every grade-3 class", 3, recommendation_list};
const Job library{"exports: lib_ck.txt of every grade-3 class", 3, library_readers};
const Job electives{"exports: Choise.txt of every grade-3 class", 3, elective_scores};
const Job english{"exports: English-test roster of every grade-3 class", 3, english_test};

}  // namespace
}  // namespace ostrel::bench
