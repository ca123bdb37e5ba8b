/*
 * Lists the students of one entry year, each with a fixed-layout record line, an education level
 * code and a remark, and sums up graduates and the others below. The tables are read into maps and
 * sets first, then one pass over the students writes the rows. Students without personal data are
 * left out of rows and sums and told to the clerk at the end.
 */
#include "statistics/education_levels.h"

#include "framework/utility/documents.h"
#include "framework/utility/runs.h"
#include "framework/utility/wording.h"
#include "platform/text/big5.h"
#include "school/queries.h"

namespace ostrel::statistics {
namespace {

// Padding keeps each part in its place when a field is short. Year "99", department "303", grade
// "1" and class "2" give "99303121".
Text class_of(const Studata& student, const Text& year) {
  return year.padded(2) + student.st_dept.padded(3) + student.st_grade.padded(1) +
         student.st_class.padded(1) + "1";
}

/// The class of the entry year, or failing that the first-semester class of the present grade's year.
const Class* home_class(const Studata& student, const std::map<Text, Class>& classes) {
  std::vector<Text> codes{class_of(student, student.st_year)};
  const int grade = student.st_grade.number().to_int();
  // Outside grades 1 to 4 only the entry year is tried.
  if (grade >= 1 && grade <= 4) codes.push_back(class_of(student, student.year_of_grade(grade)));
  for (const Text& code : codes)
    if (const auto found = classes.find(code); found != classes.end()) return &found->second;
  return nullptr;
}

// The first reason that applies wins: a student missing from the roster is shown as such even if
// he has left or graduated. No reason gives an empty remark.
std::string remark(const Studata& student, const Text& leaving_digit, bool in_roster) {
  const std::string number = student.st_no.trimmed().str();
  if (!in_roster) return "未編班(" + number + ")";
  if (student.has_left(leaving_digit)) return "退(休)(" + number + ")";
  if (!student.st_gdoc1.none()) return "畢(結)(" + number + ")";
  return {};
}

std::string seven_digits(Date birth) {
  if (birth.blank()) return std::string(7, ' ');
  const std::string digits = roc_date::digits(birth);
  // Six digits such as "850312" become "0850312". The `min` keeps the unsigned subtraction from
  // wrapping round when there are more than seven.
  return std::string(7 - std::min<std::size_t>(7, digits.size()), '0') + digits;
}

}  // namespace

std::string education_level_code(const Studata& student, const Class* home) {
  // The last digit depends only on whether `st_gpap1` is filled; the list counts graduates by it.
  const char last = student.st_gpap1.blank() ? '2' : '1';
  if (!home) return std::string("7") + last;
  if (home->cl_kind == 1 || home->cl_kind == 2) return std::string("6") + last;
  if (home->cl_kind >= 3 && home->cl_kind <= 6) return std::string("7") + last;
  return std::string("?") + last;
}

std::string education_record(const Perdata& person, std::string_view code, const Text& school_code) {
  const Text name = person.p_name.trimmed();
  // A name of width 6 is padded to 12. One of 12 or more is kept whole, which moves the fields
  // after it to the right.
  return (name.width() >= 12 ? name.str() : name.padded(12)) + padded(person, &Perdata::p_id) +
         seven_digits(person.p_birth) + std::string(code) + school_code.trimmed().str();
}

Workbook education_level_list(Office& office, int entry_year, const Text& school_code) {
  Store& store = office.store;
  const std::vector<Studata> students =
      store.where(&Studata::st_year, Text(year_digits(entry_year))).order_by(Studata::by_number()).all();
  const Match numbers = one_of(students, &Studata::st_no);
  std::map<Text, Perdata> people;
  for (Perdata& person : store.where(&Perdata::p_no, numbers).order_by(Perdata::by_number()).all())
    people.try_emplace(person.p_no, std::move(person));
  // The roster is that of the office's present term, not of the entry year.
  std::set<Text> enrolled;
  for (const Scou& member : memberships(store, office.term).where(&Scou::sc_stno, numbers).all())
    enrolled.insert(member.sc_stno);
  std::map<Text, Class> classes;
  // The pattern takes first-semester classes of every year, because `home_class` may look in the
  // entry year or in that of the present grade.
  for (Class& each :
       store.where(&Class::cl_no, shaped(Text(std::string(7, '?') + "1"))).order_by(Class::by_code()).all())
    classes.try_emplace(each.cl_no, std::move(each));

  const Text leaving = office.settings.get(setting::s_e_out);
  Workbook book;
  Sheet& sheet = book.sheet();
  Warnings missing;
  int row = 0, graduates = 0;
  for (const Studata& student : found(students, fmt::format("{}學年度入學的學生", entry_year))) {
    const auto person = people.find(student.st_no);
    if (person == people.end()) {
      missing.add(fmt::format("找不到學號<{}>的個人基本資料", padded(student, &Studata::st_no)));
      continue;
    }
    const std::string code = education_level_code(student, home_class(student, classes));
    graduates += code.ends_with('1');
    // Raised only for a student who is written, so `row` is sheet row, running number and total in
    // one. With 40 rows and 35 graduates the last line shows 5 others.
    ++row;
    sheet.set_row(row, 1,
                  {Text(education_record(person->second, code, school_code)), Text(code), row,
                   Text(remark(student, leaving, enrolled.contains(student.st_no)))});
  }
  sheet.set(row + 1, 1,
            fmt::format("合計：{:>4}  畢業：{:>4}  肆業：{:>4}", row, graduates, row - graduates));
  sheet.set_column_font(1, "細明體");
  sheet.fit_columns(1, 5);
  head_pages(office, sheet, "教育程度統計");
  missing.tell(office.clerk, "下列學生沒有列入：", Icon::stop);
  return book;
}

}  // namespace ostrel::statistics
