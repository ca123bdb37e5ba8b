/*
 * Carries courses from workbooks into the course table. course_rows collects the rows, takes_row
 * checks their cells and is handed the list of refusals, and Courses holds the table for editing
 * with an index by code; the loaders look up or add courses there and save once, after the last
 * row. Two loaders also drop the codes that several rows give, while add_new_courses lets the
 * first such row win. Renumbering changes the sheet alone, in the column B from which
 * add_new_courses takes its codes.
 */
#include "basic/course_workbooks.h"

#include "framework/utility/source_workbook.h"
#include "platform/store/keyed.h"

namespace ostrel::basic {
namespace {

constexpr int code_width = 5;

constexpr int column_of(char letter) {
  return letter - 'A' + 1;
}

/// A row of a sheet, whose cells go by their column's letter.
struct CourseRow {
  // The sheet is borrowed: a row must not outlive it, and sees cells that were changed after the
  // row was collected.
  const Sheet& sheet;
  int number;

  // Takes an int so that sums such as 'C' + 1 pass without a cast.
  const Value& operator[](int letter) const { return sheet.get(number, column_of(letter)); }
  Text text(int letter) const { return trim(to_text((*this)[letter])); }
  Text code(char letter) const { return trim(code_in(sheet, number, column_of(letter), code_width)); }
};

std::vector<CourseRow> course_rows(const Sheet& sheet, char code_column) {
  std::vector<CourseRow> rows;
  // A code cell that is not calculated yet may read as blank, so it is asked for separately;
  // otherwise it would end the list early.
  for (CourseRow row{sheet, 2};
       !row.text(code_column).blank() || sheet.uncalculated(row.number, column_of(code_column)); ++row.number)
    rows.push_back(row);
  return rows;
}

/// Those of the rows whose code no other of them gives, by the characters that a code can hold.
std::vector<CourseRow> unrepeated(const std::vector<CourseRow>& rows, char code_column, Warnings& refused) {
  RepeatedKeys codes;
  const auto code = [&](const CourseRow& row) { return row.code(code_column).left(code_width); };
  // All codes are counted before any row is kept, so that the first of two equal ones is dropped
  // as well.
  for (const CourseRow& row : rows) codes.add(code(row), row.number);
  codes.name("課程代碼", refused);
  std::vector<CourseRow> kept;
  for (const CourseRow& row : rows)
    if (!codes.repeated(code(row))) kept.push_back(row);
  return kept;
}

/// The rows whose cells are what their columns are for, and whose code no other of them gives.
std::vector<CourseRow> taken_rows(const Sheet& sheet, char code_column, std::span<const SourceColumn> columns,
                                  Warnings& refused) {
  std::vector<CourseRow> rows;
  for (const CourseRow& row : course_rows(sheet, code_column))
    if (takes_row(sheet, row.number, columns, refused)) rows.push_back(row);
  // Repeats are sought only among rows that passed the check, so a refused row does not cost a
  // good row with the same code its place.
  return unrepeated(rows, code_column, refused);
}

/// The whole course table, being edited.
struct Courses {
  explicit Courses(Store& store) : rows(store.from<Corse>().edit()) {}

  Corse& add(const Text& code) {
    Corse& course = rows.add({.cr_no = code});
    // Indexed at once, so that a later row with this code finds the course.
    by_code.add(course);
    return course;
  }

  // Declared before by_code, which is built from it; members are initialised in this order.
  Edits<Corse> rows;
  Keyed<Corse, Text> by_code{rows, &Corse::cr_no};
};

std::string two_digits(const Text& credits) {
  // "3" becomes "03", while a blank cell gives two blanks and does not turn into a zero.
  return credits.width() == 1 ? "0" + credits : credits.padded(2);
}

CreditText joined(int first, int second) {
  // A credit of 0 or less leaves its half as two blanks, so 0 and 2 show credits for the second
  // semester only.
  const auto half = [](int credits) { return credits > 0 ? credit_half(credits).padded(2) : "  "; };
  return half(first) + "/" + half(second);
}

/// "3/2", "/2" or "12/"; without a slash the number is the first semester's.
CreditText credit_text_in(const Value& cell) {
  // A spreadsheet program takes a typed 3/2 for the second of March.
  if (const Date* date = std::get_if<Date>(&cell)) return joined(date->month(), date->day());
  const Text text = trim(to_text(cell));
  if (text.width() < 2) return {};
  // In "12/" the slash is at 2 and nothing follows it, so the second half is blank; "3/2" gives 3
  // and 2.
  const std::size_t slash = text.view().find('/');
  const Text second = slash == std::string_view::npos ? Text() : Text(text.view().substr(slash + 1)).left(2);
  return joined(text.number().to_int(), second.number().to_int());
}

/// The code; a credit text, which may be a date that the spreadsheet made of 3/2; and the numbers of J to M,
/// which are taken only when above 0 and so are checked only for a fraction.
std::vector<SourceColumn> new_course_columns(const CourseRow& row) {
  std::vector<SourceColumn> columns{{column_of('B'), Holds::code, "課程代碼"}};
  for (const auto& [letter, heading] :
       {std::pair{'D', "一年級學分"}, {'E', "二年級學分"}, {'F', "三年級學分"}})
    if (!std::holds_alternative<Date>(row[letter]))
      columns.push_back({column_of(letter), Holds::code, heading});
  for (const auto& [letter, heading] :
       {std::pair{'J', "課程種類"}, {'K', "必修記號"}, {'L', "切割"}, {'M', "排課優先"}})
    if (std::holds_alternative<Number>(row[letter]))
      columns.push_back({column_of(letter), Holds::code, heading});
  return columns;
}

void take_if_positive(int& field, const Value& cell) {
  // Text, a blank, 0 or a negative number leaves the field as the new course had it.
  if (const Number* number = std::get_if<Number>(&cell); number && *number > 0) field = number->to_int();
}

}  // namespace

void load_course_definitions(Store& store, const Sheet& sheet, Warnings& refused) {
  static constexpr std::array<SourceColumn, 9> columns{{{column_of('B'), Holds::whole_number, "一上學分"},
                                                        {column_of('C'), Holds::whole_number, "一下學分"},
                                                        {column_of('D'), Holds::whole_number, "二上學分"},
                                                        {column_of('E'), Holds::whole_number, "二下學分"},
                                                        {column_of('F'), Holds::whole_number, "三上學分"},
                                                        {column_of('G'), Holds::whole_number, "三下學分"},
                                                        {column_of('H'), Holds::whole_number, "課程種類"},
                                                        {column_of('I'), Holds::whole_number, "必修記號"},
                                                        {column_of('J'), Holds::code, "課程代碼"}}};
  Courses courses(store);
  // No code comes twice out of taken_rows, so a course is written by one row at most.
  for (const CourseRow& row : taken_rows(sheet, 'J', columns, refused)) {
    const Text code = row.code('J').left(code_width);
    Corse* const known = courses.by_code.find(code);
    Corse& course = known ? *known : courses.add(code);
    course.cr_name = row.text('A');
    // Grade 1 takes columns B and C, grade 2 D and E, grade 3 F and G.
    for (int grade = 1, column = 'B'; grade <= 3; ++grade, column += 2)
      course.credit_text(grade) = two_digits(row.text(column)) + "/" + two_digits(row.text(column + 1));
    course.cr_kind = row.text('H').number().to_int();
    course.cr_mlslt = row.text('I').number().to_int();
  }
  courses.rows.save();
}

void renumber_course_codes(Sheet& sheet) {
  // endings holds 35 characters and letters the last 26 of them, which gives 26 × 35 = 910 codes
  // to a department.
  constexpr std::string_view endings = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", letters = endings.substr(9);
  std::map<Text, std::size_t> given;
  for (const CourseRow& row : course_rows(sheet, 'B')) {
    // The department is read from the old code, so the numbering stops at a cell whose value is
    // not known; the rows above keep their new codes.
    if (sheet.uncalculated(row.number, column_of('B'))) break;
    const Text department = row.text('B').left(3);
    // The count before this row: 0 gives A1, 9 gives AA, 34 gives AZ, and 35 gives B1, as 35 / 35
    // is 1 and 35 % 35 is 0. 909 gives ZZ, and 910 throws.
    const std::size_t place = given[department]++;
    if (place == letters.size() * endings.size())
      throw Failure(fmt::format("科別 {} 的課程超過 {} 筆，代碼已經用完。", department, place));
    sheet.set(row.number, 2,
              Text(department.padded(3) + letters[place / endings.size()] + endings[place % endings.size()]));
  }
}

int add_new_courses(Store& store, const Sheet& sheet, Warnings& refused) {
  Courses courses(store);
  int added = 0;
  for (const CourseRow& row : course_rows(sheet, 'B')) {
    if (!takes_row(sheet, row.number, new_course_columns(row), refused)) continue;
    const Text code = row.code('B').left(code_width);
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

int load_english_course_names(Store& store, const Sheet& sheet, Warnings& refused) {
  static constexpr std::array<SourceColumn, 1> columns{{{column_of('A'), Holds::code, "課程代碼"}}};
  Courses courses(store);
  int loaded = 0;
  for (const CourseRow& row : taken_rows(sheet, 'A', columns, refused)) {
    // A code that is not in the table is passed over, neither counted nor named as refused.
    if (Corse* course = courses.by_code.find(row.code('A'))) {
      course->cr_namee = row.text('C');
      ++loaded;
    }
  }
  courses.rows.save();
  return loaded;
}

}  // namespace ostrel::basic
