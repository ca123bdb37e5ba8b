#include "bench/bare_cells.h"
#include "framework/utility/documents.h"
#include "platform/files/replace.h"
#include "registry/promotion.h"
#include "rosters/graduates.h"
#include "rosters/roster_efile.h"
#include "rosters/scorebooks.h"
#include "school/queries.h"
#include "scores/scorebook_import.h"

namespace ostrel::bench {
namespace {

using namespace rosters;

/// The grade-3 classes of the school year's second semester, which the promotion opens first.
struct Graduation {
  GraduateRun run;
  std::vector<Class> classes;

  explicit Graduation(Run& bench)
      : run{.term = {bench.office.term.year, Semester::second}, .with_scores = true, .with_credits = true} {
    registry::promote(bench.store, bench.office.term, false);
    classes = classes_of(bench.store, run.term).all();
    std::erase_if(
        classes, [](const Class& each) { return each.cl_no.grade() != 3 || each.cl_no.is_elective_group(); });
  }
};

void day_format_roster(Run& run) {
  const Graduation graduation(run);
  run.timed([&] {
    const std::vector<Graduate> rows =
        graduates(run.office, graduation.run, graduation.classes, GraduateOutput::day);
    hand_over(run.office, graduate_day_sheet(run.office, graduation.run, rows), "畢業生名冊");
  });
  floor_of_cells(run, run.documents().back());
}

/// The floor writes the same bytes as the pair, in one go each.
void upload_build(Run& run) {
  const Graduation graduation(run);
  const std::string name = graduate_file_name(graduation.run.term);
  run.timed([&] {
    build_efile(
        run.office,
        graduate_files(run.office, graduation.run,
                       graduates(run.office, graduation.run, graduation.classes, GraduateOutput::upload)),
        "nothing", [](Table&, const std::string&) {});
  });
  std::vector<std::string> files;
  for (const std::string& each : {name, name + "c"})
    files.push_back(read_file(upload_folder(run.office) / (each + ".dbf")));
  run.floor([&] {
    for (const std::string& bytes : files) replace_file(run.root / "floor.dbf", bytes);
  });
}

/// The floor writes the cells of each workbook into a file of its own.
void scorebooks_of_the_term(Run& run) {
  const std::vector<Class> classes = classes_of(run.store, run.office.term).all();
  run.store.where(&Scotab::ta_no, run.office.term.classes()).set(&Scotab::ta_mark, "A");
  const std::filesystem::path folder = run.office.path(scores::scorebook_kinds.at(0).folder);
  std::filesystem::remove_all(folder);
  run.timed([&] { write_scorebooks(run.office, classes, SheetKind::academic, "A"); });
  for (const auto& file : std::filesystem::directory_iterator(folder)) floor_of_cells(run, file.path());
}

const Job day_format{"rosters: graduates of every grade-3 class, with scores and credits", 3,
                     day_format_roster};
const Job upload{"rosters: the graduate upload pair", 3, upload_build};
const Job scorebooks{"rosters: teacher workbooks of every class course", 3, scorebooks_of_the_term};

}  // namespace
}  // namespace ostrel::bench
