#include "basic/course_workbooks.h"

#include "platform/store/keyed.h"

namespace ostrel::basic {
namespace {

constexpr int code_width = 5;

/// A row of a sheet, whose cells go by their column's letter.
struct CourseRow {
  const Sheet& sheet;
  int number;

  const Value& operator[](int letter) const { return sheet.get(number, letter - 'A' + 1); }
  Text text(int letter) const { return trim(to_text((*this)[letter])); }
};

std::vector<CourseRow> course_rows(const Sheet& sheet, char code_column) {
  std::vector<CourseRow> rows;
  for (CourseRow row{sheet, 2}; !row.text(code_column).blank(); ++row.number) rows.push_back(row);
  return rows;
}

/// The whole course table, being edited.
struct Courses {
  explicit Courses(Store& store) : rows(store.from<Corse>().edit()) {}

  Corse& add(const Text& code) {
    Corse& course = rows.add({.cr_no = code});
    by_code.add(course);
    return course;
  }

  Edits<Corse> rows;
  Keyed<Corse, Text> by_code{rows, &Corse::cr_no};
};

std::string two_digits(const Text& credits) {
  return credits.width() == 1 ? "0" + credits : credits.padded(2);
}

CreditText joined(int first, int second) {
  const auto half = [](int credits) { return credits > 0 ? credit_half(credits).padded(2) : "  "; };
  return half(first) + "/" + half(second);
}

/// "3/2", "/2" or "12/"; without a slash the number is the first semester's.
CreditText credit_text_in(const Value& cell) {
  // A spreadsheet program takes a typed 3/2 for the second of March.
  if (const Date* date = std::get_if<Date>(&cell)) return joined(date->month(), date->day());
  const Text text = trim(to_text(cell));
  if (text.width() < 2) return {};
  const std::size_t slash = text.view().find('/');
  const Text second = slash == std::string_view::npos ? Text() : Text(text.view().substr(slash + 1)).left(2);
  return joined(text.number().to_int(), second.number().to_int());
}

void take_if_positive(int& field, const Value& cell) {
  if (const Number* number = std::get_if<Number>(&cell); number && *number > 0) field = number->to_int();
}

}  // namespace

void load_course_definitions(Store& store, const Sheet& sheet) {
  Courses courses(store);
  for (const CourseRow& row : course_rows(sheet, 'J')) {
    const Text code = row.text('J').left(code_width);
    Corse* const known = courses.by_code.find(code);
    Corse& course = known ? *known : courses.add(code);
    course.cr_name = row.text('A');
    for (int grade = 1, column = 'B'; grade <= 3; ++grade, column += 2)
      course.credit_text(grade) = two_digits(row.text(column)) + "/" + two_digits(row.text(column + 1));
    course.cr_kind = row.text('H').number().to_int();
    course.cr_mlslt = row.text('I').number().to_int();
  }
  courses.rows.save();
}

void renumber_course_codes(Sheet& sheet) {
  constexpr std::string_view endings = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", letters = endings.substr(9);
  std::map<Text, std::size_t> given;
  for (const CourseRow& row : course_rows(sheet, 'B')) {
    const Text department = row.text('B').left(3);
    const std::size_t place = given[department]++;
    if (place == letters.size() * endings.size())
      throw Failure(fmt::format("科別 {} 的課程超過 {} 筆，代碼已經用完。", department, place));
    sheet.set(row.number, 2,
              Text(department.padded(3) + letters[place / endings.size()] + endings[place % endings.size()]));
  }
}

int add_new_courses(Store& store, const Sheet& sheet) {
  Courses courses(store);
  int added = 0;
  for (const CourseRow& row : course_rows(sheet, 'B')) {
    const Text code = row.text('B').left(code_width);
    if (courses.by_code.contains(code)) continue;
    Corse& course = courses.add(code);
    course.cr_name = row.text('C');
    for (int grade = 1; grade <= 3; ++grade) course.credit_text(grade) = credit_text_in(row['C' + grade]);
    take_if_positive(course.cr_kind, row['J']);
    take_if_positive(course.cr_mlslt, row['K']);
    take_if_positive(course.cr_sep, row['L']);
    take_if_positive(course.cr_sltkind, row['M']);
    ++added;
  }
  courses.rows.save();
  return added;
}

int load_english_course_names(Store& store, const Sheet& sheet) {
  Courses courses(store);
  int loaded = 0;
  for (const CourseRow& row : course_rows(sheet, 'A')) {
    if (Corse* course = courses.by_code.find(row.text('A'))) {
      course->cr_namee = row.text('C');
      ++loaded;
    }
  }
  courses.rows.save();
  return loaded;
}

}  // namespace ostrel::basic
