#include "bench/harness.h"
#include "platform/files/replace.h"
#include "rosters/new_students.h"
#include "rosters/roster_efile.h"
#include "rosters/status_changes.h"

namespace ostrel::bench {
namespace {

using namespace rosters;

/// Builds the pair with no review, and adds to the floor writing the same bytes of both files in one go each.
void build_and_write_alone(Run& run, const std::string& name, const std::function<EfilePair()>& pair) {
  run.timed([&] { build_efile(run.office, pair(), "nothing", [](Table&, const std::string&) {}); });
  std::vector<std::string> files;
  for (const std::string& each : {name, name + "c"})
    files.push_back(read_file(upload_folder(run.office) / (each + ".dbf")));
  run.floor([&] {
    for (const std::string& bytes : files) replace_file(run.root / "floor.dbf", bytes);
  });
}

/// Every grade-1 class of the school year's first semester.
void new_students_of_the_year(Run& run) {
  const NewStudentRun choice{.term = run.office.term};
  build_and_write_alone(run, new_student_file_name(choice.term), [&] {
    return new_student_files(run.office, choice, new_students(run.office, choice, NewStudentOutput::upload));
  });
}

/// The changes of the term's first batch, every category.
void changes_of_the_term(Run& run) {
  const ChangeRun choice{.year = run.office.term.year, .semester = run.office.term.semester, .batch = "1"};
  build_and_write_alone(run, change_file_name(run.office, choice.batch), [&] {
    return change_files(run.office, choice, change_lines(run.office, choice, ChangeOutput::upload));
  });
}

const Job new_students{"rosters: the new-student upload pair", 3, new_students_of_the_year};
const Job changes{"rosters: the change upload pair", 3, changes_of_the_term};

}  // namespace
}  // namespace ostrel::bench
