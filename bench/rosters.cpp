#include "bench/bare.h"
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

/// What the roster needs of the members of the classes: their seats, registry and personal records and
/// the score records that give their graduation scores and credits, in those fields alone.
std::vector<std::string> graduate_reads(const Graduation& graduation) {
  std::vector<std::string> codes;
  for (const Class& each : graduation.classes) codes.push_back(fmt::format("'{}'", each.cl_no.view()));
  const std::string classes = fmt::format("{}", fmt::join(codes, ", "));
  const std::string members = fmt::format("SELECT sc_stno FROM scol WHERE sc_no IN ({})", classes);
  return {
      fmt::format("SELECT sc_no, sc_stno, sc_clno, sc_quit FROM scol WHERE sc_no IN ({}) ORDER BY sc_no, "
                  "sc_clno, id",
                  classes),
      fmt::format(
          "SELECT st_no, st_dept, st_code, st_entno1, st_entno2, st_entno3, st_neano, st_neadoc, "
          "st_indoc, st_gpap1, st_gpap2, st_kbsch, st_kbyear FROM studata WHERE st_no IN ({}) ORDER BY "
          "st_no, id",
          members),
      fmt::format(
          "SELECT p_no, p_name, p_id, p_sex, p_birth, p_ename FROM perdata WHERE p_no IN ({}) ORDER BY "
          "p_no, id",
          members),
      fmt::format("SELECT d_no, d_clano, d_mslt, d_wt1, d_wt2, d_wt3, d_scou1, d_scou2, d_scou3, d_scol1, "
                  "d_scol2, d_scol3, d_scoub1, d_scoub2, d_scoub3, d_scolb1, d_scolb2, d_scolb3, d_grasco "
                  "FROM stusco WHERE d_no IN ({}) ORDER BY d_no, d_clano, id",
                  members),
      "SELECT et_num, et_sco1, et_sco2, et_sco3 FROM ent2",
      "SELECT dp_no, dp_name FROM deptno ORDER BY dp_no"};
}

/// The floor reads what the roster shows and writes the workbook's values by libxlsxwriter.
void day_format_roster(Run& run) {
  const Graduation graduation(run);
  run.timed([&] {
    const std::vector<Graduate> rows =
        graduates(run.office, graduation.run, graduation.classes, GraduateOutput::day);
    hand_over(run.office, graduate_day_sheet(run.office, graduation.run, rows), "畢業生名冊");
  });
  run.floor_reads([reads = graduate_reads(graduation)](Bare& bare) { read_written(bare, reads); });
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
