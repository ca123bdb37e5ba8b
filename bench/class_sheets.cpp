#include "bench/bare_cells.h"
#include "framework/utility/documents.h"
#include "rosters/course_strips.h"
#include "rosters/registration_list.h"
#include "school/queries.h"

namespace ostrel::bench {
namespace {

using namespace rosters;

/// A workbook of every class of the term, whose floor writes its cells alone. A workbook of every course
/// is too large to be read back, so the floor takes the cells from the one that was written.
void every_class(Run& run, const std::function<Workbook(std::span<const Class>)>& sheets) {
  const std::vector<Class> classes = classes_of(run.store, run.office.term).all();
  std::optional<Workbook> book;
  run.timed([&] { hand_over(run.office, book.emplace(sheets(classes)), "bench"); });
  floor_of_cells(run, *book);
}

void course_strips(Run& run, CoursePrintout printout) {
  every_class(run, [&](std::span<const Class> classes) {
    return course_name_strips(run.office, classes, Text(), printout, "*");
  });
}

const Job strips{"rosters: full course name strips of every class", 3,
                 [](Run& run) { course_strips(run, CoursePrintout::full_strips); }};
const Job score_sheets{"rosters: blank course score sheets of every class", 3,
                       [](Run& run) { course_strips(run, CoursePrintout::score_sheet); }};
const Job class_lists{"rosters: class lists of every class", 3, [](Run& run) {
                        every_class(run, [&](std::span<const Class> classes) {
                          return registration_list(run.office, classes, "*");
                        });
                      }};

}  // namespace
}  // namespace ostrel::bench
