#include "rosters/course_strips.h"

#include "framework/utility/list_sheet.h"
#include "framework/utility/wording.h"
#include "rosters/teacher_score_sheets.h"
#include "school/queries.h"

namespace ostrel::rosters {
namespace {

/// One who takes a class course, as the sheets print them.
struct Taker {
  const Sltcor& selection;
  Text home_class;
  Text name;  ///< after the girl marker or a blank, or "??--??" without personal data
};

struct Form {
  const char* template_name;
  std::string_view title;
  bool course_apart = false;  ///< the course in I2, not after the class in A2
  TotalsPlace totals;
  int count_width = 2;
  bool counts_every_row = false;  ///< else the total is the boys and girls
  std::vector<Value> (*cells)(const Taker&) = nullptr;
};

const Form& form_of(CoursePrintout printout) {
  static const Form forms[]{
      {.template_name = "scoxlst_s",
       .totals = {.first_row = 5, .template_row = 60},
       .count_width = 2,
       .cells = [](const Taker& one) -> std::vector<Value> {
         return {one.home_class, one.selection.sc_clno, one.name};
       }},
      {.template_name = "scoxlst1_s",
       .totals = {.first_row = 5, .template_row = 60},
       .count_width = 2,
       .cells = [](const Taker& one) -> std::vector<Value> {
         return {one.home_class, one.selection.sc_stno, one.selection.sc_clno, one.name};
       }},
      {.template_name = "empabs8_s",
       .title = "  點名條",
       .totals = {.first_row = 6, .template_row = 56},
       .count_width = 3,
       .counts_every_row = true,
       .cells = [](const Taker& one) -> std::vector<Value> {
         return {one.home_class, one.selection.sc_clno, one.selection.sc_stno, one.name};
       }},
      {.template_name = "empsco_as",
       .title = "  教師成績評量表",
       .course_apart = true,
       .totals = {.first_row = 6, .template_row = 66},
       .count_width = 3,
       .counts_every_row = true,
       .cells = [](const Taker& one) -> std::vector<Value> {
         return {one.home_class, one.selection.sc_stno, one.selection.sc_clno, one.name};
       }}};
  return forms[static_cast<int>(printout)];
}

/// Seats of three digits follow those of two.
bool before_in_seats(const Sltcor& one, const Sltcor& other) {
  if (one.cr_no != other.cr_no) return one.cr_no < other.cr_no;
  const Text a = one.sc_clno.trimmed(), b = other.sc_clno.trimmed();
  return a.width() != b.width() ? a.width() < b.width() : a < b;
}

/// The selection rows and personal data of one opening class.
class ClassTakers {
 public:
  ClassTakers(Store& store, const ClassCode& opening_class)
      : selections_(store.where(&Sltcor::cl_no, opening_class).order_by(Sltcor::by_seat()).all()) {
    std::ranges::stable_sort(selections_, before_in_seats);
    personal_ = store.where(&Perdata::p_no, one_of(selections_, &Sltcor::sc_stno))
                    .order_by(Perdata::by_number())
                    .only({&Perdata::p_name, &Perdata::p_sex})
                    .all();
  }

  std::span<const Sltcor> of_course(const Text& course) const {
    return std::ranges::equal_range(selections_, course, {}, &Sltcor::cr_no);
  }

  const Perdata* personal(const Text& student) const {
    const auto found = std::ranges::lower_bound(personal_, student, {}, &Perdata::p_no);
    return found != personal_.end() && found->p_no == student ? &*found : nullptr;
  }

 private:
  std::vector<Sltcor> selections_;
  std::vector<Perdata> personal_;
};

void write_headings(Sheet& sheet, const Form& form, const std::string& title, const Class& opening,
                    const Scotab& course) {
  sheet.set("A1", title);
  const std::string class_name = padded(opening, &Class::cl_name);
  if (form.course_apart) {
    sheet.set("A2", "班級：" + class_name);
    sheet.set("I2", "科目：" + course.ta_clna.trimmed().str());
  } else {
    sheet.set("A2", fmt::format("班級：{}<{}>", class_name, course.ta_clna.trimmed()));
  }
  // The form's line for the teacher, wherever it stands in the row, names the course's teachers.
  const std::string names = teacher_names(course);
  if (names.empty()) return;
  for (int column = 1; column <= sheet.last_column(); ++column)
    if (sheet.text(2, column).str().starts_with("任課教師"))
      sheet.set(2, column, "任課教師：" + names + " 師");
}

/// The students of a class course from the form's first row down, and the totals line of the form.
void write_takers(Sheet& sheet, const Form& form, std::span<const Sltcor> selections,
                  const ClassTakers& takers, const std::map<Text, Text>& class_names,
                  const Text& girl_marker) {
  const int totals_row = ostrel::totals_row(sheet, form.totals, std::ssize(selections));
  Headcount counted;
  for (int row = form.totals.first_row; const Sltcor& selection : selections) {
    const Perdata* personal = takers.personal(selection.sc_stno);
    const auto home = class_names.find(selection.ocl_no);
    const Taker taker{
        selection, home == class_names.end() ? Text(selection.ocl_no) : home->second,
        personal ? Text(fem_mark(personal->p_name, personal->p_sex, girl_marker)) : Text(R"(??--??)")};
    sheet.set_row(row++, 1, form.cells(taker));
    if (personal && personal->p_sex == sex_code::male) ++counted.boys;
    if (personal && personal->p_sex == sex_code::female) ++counted.girls;
  }
  counted.all = form.counts_every_row ? static_cast<int>(selections.size()) : counted.boys + counted.girls;
  sheet.set(totals_row, 1, totals_line(counted, form.count_width));
}

}  // namespace

Workbook course_name_strips(Office& office, std::span<const Class> classes, const Text& course_mark,
                            CoursePrintout printout, const Text& girl_marker) {
  const Form& form = form_of(printout);
  Workbook book = from_template(office, form.template_name);
  std::map<Text, Text> class_names;
  for (const Class& each : classes_of(office.store, office.term).all())
    class_names.emplace(each.cl_no, each.cl_name.trimmed());
  const std::string title = yrul_title(office.term, form.title);

  for (int number = 0; const Class& opening : classes) {
    Query<Scotab> offered = offering_of(office.store, opening.cl_no);
    if (!course_mark.blank()) offered = offered.where(&Scotab::ta_mark, course_mark);
    const std::vector<Scotab> courses = offered.all();
    if (courses.empty()) continue;
    const ClassTakers takers(office.store, opening.cl_no);
    for (const Scotab& course : courses) {
      Sheet& sheet = book.next_sheet(std::to_string(++number));
      write_headings(sheet, form, title, opening, course);
      write_takers(sheet, form, takers.of_course(course.ta_clno), takers, class_names, girl_marker);
    }
  }
  return book;
}

}  // namespace ostrel::rosters
