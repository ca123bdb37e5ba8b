/*
 * Times the yearly statistics sheets and the registry upload of the whole school. The four sheet
 * jobs mark the year's classes first, then build a sheet and hand it over inside the clock, and
 * take their floor from the document that came last. The upload job instead keeps the bytes of its
 * two files and has the floor write them again.
 */
#include "bench/bare_cells.h"
#include "framework/utility/documents.h"
#include "platform/files/replace.h"
#include "statistics/change_report.h"
#include "statistics/entry_methods.h"
#include "statistics/overview_one.h"
#include "statistics/overview_two.h"
#include "statistics/registry_upload.h"

namespace ostrel::bench {
namespace {

void overview_of_the_year(Run& run) {
  // Each sheet job sets this mark itself, so it doesn't rely on another job having run before. It
  // is done outside the clock, as are the options.
  run.store.where(&Class::cl_no, run.office.term.classes_of_year()).set(&Class::cl_mark1, "A");
  const statistics::OverviewOptions options{.frame = statistics::StatisticsFrame::of(run.office)};
  run.timed([&] {
    hand_over(run.office, statistics::overview_one(run.office, statistics::SchoolFormat::day, options),
              "calstu1");
  });
  floor_of_cells(run, run.documents().back());
}

void second_overview_of_the_year(Run& run) {
  run.store.where(&Class::cl_no, run.office.term.classes_of_year()).set(&Class::cl_mark1, "A");
  const statistics::OverviewTwoOptions options{.frame = statistics::StatisticsFrame::of(run.office)};
  run.timed([&] {
    // The result holds more than the workbook; only its `sheet` is handed over.
    hand_over(run.office, statistics::overview_two(run.office, statistics::SchoolFormat::day, options).sheet,
              "calstu2");
  });
  // Has to follow the timed part, since the last document is the one just handed over.
  floor_of_cells(run, run.documents().back());
}

/// The floor writes the bytes of both files alone.
void upload_the_whole_school(Run& run) {
  const std::vector<Class> classes = classes_of(run.store, run.office.term).all();
  run.timed(
      [&] { statistics::generate_registry_upload(run.office, classes, [](Table&, const std::string&) {}); });
  const std::filesystem::path folder = run.root / "data" / "upload";
  std::vector<std::string> files;
  // The names carry the year 115, so they fit only a store whose term makes the upload write these
  // two files. They are read after the timed part has written them, and before the floor, which
  // then measures writing without reading.
  for (const char* name : {"115bst.dbf", "115bstc.dbf"}) files.push_back(read_file(folder / name));
  run.floor([&] {
    // The counter keeps the copies apart as `floor0.dbf` and `floor1.dbf`, beside the real pair
    // and without overwriting it.
    for (int each = 0; const std::string& bytes : files)
      replace_file(folder / fmt::format("floor{}.dbf", each++), bytes);
  });
}

/// The sheet of a workbook that the job has handed over, whose floor writes its cells alone.
void sheet_of_the_year(Run& run, const std::string& name, const std::function<Workbook()>& sheet) {
  run.store.where(&Class::cl_no, run.office.term.classes_of_year()).set(&Class::cl_mark1, "A");
  // `sheet` is a callback and not a finished workbook, so that the building falls inside the clock
  // together with the handing over. Callers may capture their locals by reference, as long as the
  // call happens before this function returns.
  run.timed([&] { hand_over(run.office, sheet(), name); });
  floor_of_cells(run, run.documents().back());
}

void changes_of_the_semester(Run& run) {
  const statistics::ChangeReportOptions options{.frame = statistics::StatisticsFrame::of(run.office),
                                                .semester = run.office.term.semester,
                                                .school_name = "示範高職"};
  sheet_of_the_year(run, "calstue", [&] {
    return statistics::change_report(run.office, statistics::ChangeSheet::day, options);
  });
}

void entry_methods_of_grade_one(Run& run) {
  const statistics::EntryOptions options{
      .frame = statistics::StatisticsFrame::of(run.office), .county = "臺中市", .school_name = "示範高職"};
  // The options are made before this call and only read in the callback, so they add nothing to
  // the measured time.
  sheet_of_the_year(run, "calstuin", [&] {
    return statistics::entry_method_sheet(run.office, statistics::EntryFormat::vocational, options);
  });
}

const Job upload{"registry upload file of the whole school", 3, upload_the_whole_school};
const Job overview_one{"class overview I of the school year", 3, overview_of_the_year};
const Job overview_two{"class overview II of the school year", 3, second_overview_of_the_year};
const Job changes{"change statistics of the semester", 3, changes_of_the_semester};
const Job entry_methods{"entry-method statistics of grade 1", 3, entry_methods_of_grade_one};

}  // namespace
}  // namespace ostrel::bench
