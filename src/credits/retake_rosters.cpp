/*
 * Fills one workbook per call, with a sheet for each retake class. The three public functions only
 * describe their paper in a `RosterForm`: template, title, where the course goes and what a
 * student's row holds. `print_rosters` does the work for all of them, fetching the enrolments of
 * each class and calling the form's functions for the course line and for each student. A new
 * paper therefore needs a new form rather than a new loop.
 */
#include "credits/retake_rosters.h"

#include "credits/retake_enrolment.h"
#include "framework/utility/documents.h"
#include "framework/utility/list_sheet.h"
#include "framework/utility/lookups.h"
#include "framework/utility/wording.h"

namespace ostrel::credits {
namespace {

// The first student's row in every template used here; the headings go on the row above it, so the
// templates have to agree on this.
constexpr int first_row = 6;

// What sets one paper apart from another. The two functions are called while `print_rosters` runs
// and not kept after it, so they may refer to locals of the caller.
struct RosterForm {
  const char* template_name;
  std::string_view title;
  std::vector<Value> headings;  ///< for a template that serves other columns too
  const char* course_cell;
  std::function<std::string(const Recrtab&)> course_line;
  std::function<std::vector<Value>(const Enrolment&)> cells;
  int totals_row = 0;  ///< in the template; 0 for a sheet without totals
  bool named_by_code = false;
};

/// A long class has its totals right after its last student.
void write_totals(Sheet& sheet, int template_row, std::span<const Enrolment> students) {
  const int row =
      totals_row(sheet, {.first_row = first_row, .template_row = template_row, .close_up_from = 54},
                 std::ssize(students));
  // Boys and girls are counted separately from the total, so a student with neither sex code is in
  // the total alone: 18 boys, 21 girls and one without a code give 40, 18 and 21.
  sheet.set(row, 1,
            totals_line(
                {.all = static_cast<int>(students.size()),
                 .boys = static_cast<int>(std::ranges::count(students, sex_code::male, &Enrolment::sex)),
                 .girls = static_cast<int>(std::ranges::count(students, sex_code::female, &Enrolment::sex))},
                3));
}

void print_rosters(Office& office, std::span<const Recrtab> classes, const RosterForm& form) {
  found(classes, "要列印的重補修班級");
  Workbook book = from_template(office, form.template_name);
  for (int number = 0; const Recrtab& opened : classes) {
    // The running number starts at 1 and advances only for forms that do not name their sheets by
    // class code.
    Sheet& sheet = book.next_sheet(form.named_by_code ? opened.r_no.str() : std::to_string(++number));
    const std::vector<Enrolment> students = enrolments_in(office.store, opened.r_no);
    sheet.set("A1", yrul_title(office.term, form.title));
    sheet.set(form.course_cell, form.course_line(opened));
    // A form that leaves its headings out hands over an empty list here.
    sheet.set_row(first_row - 1, 1, form.headings);
    if (form.totals_row != 0) write_totals(sheet, form.totals_row, students);
    for (int row = first_row; const Enrolment& student : students)
      sheet.set_row(row++, 1, form.cells(student));
  }
  // Two of the titles begin with blanks that set them off from the term in A1; they are trimmed
  // where the title stands alone.
  hand_over(office, book, trim(form.title));
}

}  // namespace

void print_name_strips(Office& office, std::span<const Recrtab> classes, const Text& girl_marker) {
  const Lookups names(office.store);
  // The cell function below holds this by reference, which works because `print_rosters` finishes
  // before it goes out of scope.
  print_rosters(office, classes,
                {.template_name = "empabs8",
                 .title = "  點名條",
                 .headings = {"座號", "學號", "姓名"},
                 .course_cell = "A2",
                 .course_line =
                     [](const Recrtab& each) {
                       return fmt::format("科目名稱：({}){}", padded(each, &Recrtab::r_no), each.cr_name);
                     },
                 .cells = [&](const Enrolment& each) -> std::vector<Value> {
                   // In the order of the headings above: seat, number, name. A change to one needs
                   // the same change to the other.
                   return {each.sc_clno, each.sc_stno, names.fem_mark(each.sc_stno, girl_marker)};
                 },
                 .totals_row = 56});
}

void print_blank_score_sheets(Office& office, std::span<const Recrtab> classes, const Text& girl_marker) {
  const Lookups names(office.store);
  print_rosters(office, classes,
                {.template_name = "empsco_a",
                 .title = "  教師成績評量表",
                 .course_cell = "H2",
                 .course_line =
                     [](const Recrtab& each) {
                       return fmt::format("科目：({}){}", padded(each, &Recrtab::r_no), each.cr_name);
                     },
                 .cells = [&](const Enrolment& each) -> std::vector<Value> {
                   // Here the number comes before the seat, unlike on the name strips, and the
                   // form brings no headings of its own to show it.
                   return {each.sc_stno, each.sc_clno, names.fem_mark(each.sc_stno, girl_marker)};
                 },
                 .totals_row = 66});
}

// Needs no name lookup, since the name comes from the enrolment itself and girls are not marked.
// The form leaves `totals_row` at 0, so no totals are written.
void print_placement_score_sheets(Office& office, std::span<const Recrtab> classes) {
  print_rosters(office, classes,
                {.template_name = "empsco_ar",
                 .title = "(重補修)教師成績評量表",
                 .course_cell = "I2",
                 .course_line = [](const Recrtab& each) { return "科目：" + each.cr_name.trimmed(); },
                 .cells = [](const Enrolment& each) -> std::vector<Value> {
                   return {each.home_class, each.sc_stno, each.sc_clno, each.p_name.trimmed()};
                 },
                 .named_by_code = true});
}

}  // namespace ostrel::credits
