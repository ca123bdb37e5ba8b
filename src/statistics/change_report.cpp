/*
 * Counts student changes by sheet row, grade and sex, and writes them into a workbook made from a
 * template. `change_report` loads all changes, and `changes_to_count` narrows them to the
 * semester, the class mark and the codes of the sheet, asking the operator about blanks.
 * `count_changes` then fills a `ChangeCounts`, which `write_counts` lays out for the sheet.
 * `change_row` serves both the narrowing and the counting, so the two agree on which codes belong.
 * Changes that find no class or no column are gathered as warnings and told to the operator.
 */
#include "statistics/change_report.h"

#include "framework/utility/documents.h"
#include "framework/utility/wording.h"

namespace ostrel::statistics {
namespace {

// A range of change codes, both ends included, and the sheet row that counts it. On the continuing
// and practical sheets the row is the boys', with the girls' directly below.
struct CodeRow {
  int first, last, row;
};

// clang-format off
constexpr CodeRow day_rows[] = {
    {311, 311, 9},  {312, 312, 10}, {313, 313, 11}, {315, 315, 12}, {314, 314, 13},
    {321, 321, 15}, {323, 323, 16}, {324, 324, 17},
    {341, 341, 19}, {342, 342, 20}, {343, 343, 21}, {345, 345, 22}, {347, 347, 23},
    {221, 224, 24}, {121, 124, 27}, {361, 361, 28}};
constexpr CodeRow continuing_rows[] = {
    {201, 201, 8},  {212, 212, 13}, {213, 213, 15}, {222, 222, 20}, {223, 223, 22},
    {221, 221, 24}, {101, 122, 27}, {141, 147, 30}, {241, 241, 33}};
constexpr CodeRow practical_rows[] = {
    {311, 314, 8},  {321, 321, 13}, {322, 322, 15}, {324, 324, 20}, {345, 345, 22},
    {347, 347, 24}, {111, 124, 27}, {221, 224, 30}, {361, 361, 33}};
// clang-format on

constexpr int transfer_in_row = 27, other_type_row = 26;

std::span<const CodeRow> rows_of(ChangeSheet sheet) {
  switch (sheet) {
    case ChangeSheet::day: return day_rows;
    case ChangeSheet::continuing: return continuing_rows;
    case ChangeSheet::practical: return practical_rows;
  }
  return {};
}

// `other_type_row` is in no table, because `change_row` picks it by programme and not by code
// alone; without this insertion its counts would never be written.
std::set<int> sheet_rows(ChangeSheet sheet) {
  std::set<int> rows;
  for (const CodeRow& each : rows_of(sheet)) rows.insert(each.row);
  if (sheet == ChangeSheet::day) rows.insert(other_type_row);
  return rows;
}

/// A transfer from a general or comprehensive programme into one of another type.
bool from_other_type(const Stue& change) {
  return change.c_odeptno.starts_with("1") && !change.c_deptn.starts_with("1");
}

bool extended(ChangeSheet sheet, const Stue& change, const std::set<Text>& extended_students) {
  return sheet == ChangeSheet::day && (change.c_graden == "5" || extended_students.contains(change.c_non));
}

/// Grade 1 to 3, extended study, or 0 where no column takes the change.
int column_of(ChangeSheet sheet, const Stue& change, const std::set<Text>& extended_students) {
  // Tested before the grade, so a day school student of grade 3 with an extended-study record goes
  // to the extended column and not to grade 3.
  if (extended(sheet, change, extended_students)) return ChangeCounts::extended_study;
  const char grade = change.c_graden.at(1);
  return grade >= '1' && grade <= '3' ? grade - '0' : 0;
}

std::string who(const Stue& change) {
  return fmt::format("學號：{}{}", padded(change, &Stue::c_non), padded(change, &Stue::c_namen));
}

// Commits each answer in a transaction of its own, so it stays stored even if the report fails
// later.
template <class Cell>
void store_answer(Store& store, Stue& change, Cell Stue::*field, const Cell& value) {
  Transaction transaction(store);
  store.set(change, field, value);
  transaction.commit();
}

// Answering No leaves the field blank. Grade 2 is offered only after grade 1 is refused, and grade
// 3 is not offered. A sex left at 0 ends up among the `unfit` changes.
void fill_blanks(Office& office, Stue& change) {
  const auto ask = [&](std::string_view what) {
    return office.clerk.ask(who(change) + std::string(what), Icon::information);
  };
  if (change.c_sexn == 0 && ask("目前的性別欄為空白，系統自動加入性別為男"))
    store_answer(office.store, change, &Stue::c_sexn, 1);
  if (!change.c_graden.blank()) return;
  if (ask("目前的年級欄為空白，系統自動加入班級為一年級"))
    store_answer(office.store, change, &Stue::c_graden, Text("1"));
  else if (ask("目前的年級欄為空白，系統自動加入班級為二年級"))
    store_answer(office.store, change, &Stue::c_graden, Text("2"));
}

// Looks through all the changes it is given, whatever their date, so a record from an earlier
// semester also marks the student.
std::set<Text> extended_students(const std::vector<Stue>& changes) {
  std::set<Text> students;
  for (const Stue& change : changes)
    if (change.c_eno == "235" || change.c_eno == "236") students.insert(change.c_non);
  return students;
}

/// The changes of the window in classes of the mark, each with a row of the sheet; blanks filled as the
/// operator agrees.
std::vector<Stue> changes_to_count(Office& office, ChangeSheet sheet, const ChangeReportOptions& options,
                                   std::vector<Stue>& changes) {
  const Term term{options.frame.year, options.semester};
  std::map<std::string, Text, std::less<>> marks;
  // Keys are padded class numbers, to match the codes put together from padded fields below; marks
  // are trimmed on both sides of the comparison.
  for (const Class& each : office.store.where(&Class::cl_no, term.classes()).all())
    marks.emplace(padded(each, &Class::cl_no), each.cl_mark1.trimmed());

  const auto [first, last] = change_window(term);
  const Text mark = options.frame.class_mark.trimmed();
  Warnings lost;
  std::vector<Stue> counted;
  for (Stue& change : changes) {
    if (change.c_edate < first || change.c_edate > last) continue;
    const std::string code = term.gvaryear() + padded(change, &Stue::c_deptn) +
                             padded(change, &Stue::c_graden) + padded(change, &Stue::c_classn) +
                             term.gvarul();
    // The class is looked up before the sheet's codes are checked, so a change in the window with
    // no class is reported even when this sheet would not count its code.
    const auto found = marks.find(code);
    if (found == marks.end()) {
      lost.add(fmt::format("新學號：{}新姓名：{}異動代碼：({}) 找不到班號：<{}>",
                           padded(change, &Stue::c_non), padded(change, &Stue::c_namen),
                           padded(change, &Stue::c_eno), code));
      continue;
    }
    // Stands before `fill_blanks`, so the operator is asked only about changes of the right mark
    // with a row on this sheet.
    if (found->second != mark || !change_row(sheet, change)) continue;
    fill_blanks(office, change);
    // Copied only after the blanks were dealt with.
    counted.push_back(change);
  }
  lost.tell(office.clerk, "下列異動資料找不到班級，目前會忽略不計，請查清後再重新統計：");
  return counted;
}

std::string_view template_of(ChangeSheet sheet, bool general_programme) {
  switch (sheet) {
    case ChangeSheet::day: return general_programme ? "calstuep" : "calstue";
    case ChangeSheet::continuing: return "calstueb";
    case ChangeSheet::practical: return "calstuec";
  }
  return {};
}

void write_heading(Sheet& sheet, ChangeSheet kind, const ChangeReportOptions& options) {
  const bool day = kind == ChangeSheet::day;
  sheet.set(5, 1, options.frame.school_code.trimmed());
  if (!day) sheet.set(5, 4, "B");
  sheet.set(1, day ? 16 : 14, options.school_name.trimmed() + "(教務處)");
  sheet.set(5, 9,
            fmt::format("中華民國{}學年第{}學期", NTCONVERT1(options.frame.year),
                        NTCONVERT1(number_of(options.semester))));
  sheet.set(day ? 34 : 40, day ? 19 : 15, date_line(options.frame.report_date));
}

// Writes every row of the sheet, zeros included. The day sheet puts the sexes side by side: with
// male 1 and female 2, grade 1 takes columns 10 and 11, and grade 3 takes 14 and 15. The other
// sheets put them one below the other, with grades in columns 10, 12 and 14.
void write_counts(Sheet& sheet, ChangeSheet kind, const ChangeCounts& counts) {
  for (const int row : sheet_rows(kind)) {
    for (const int sex : {sex_code::male, sex_code::female}) {
      int all_grades = 0;
      for (int grade = 1; grade <= 3; ++grade) {
        const int count = counts.at(row, grade, sex);
        all_grades += count;
        if (kind == ChangeSheet::day)
          sheet.set(row, 8 + 2 * grade + sex - 1, count);
        else
          sheet.set(row + sex - 1, 8 + 2 * grade, count);
      }
      if (kind == ChangeSheet::day) {
        // The total covers grades 1 to 3 only; extended study stands apart in columns 18 and 19.
        sheet.set_result(row, 16 + sex - 1, all_grades);
        sheet.set(row, 18 + sex - 1, counts.at(row, ChangeCounts::extended_study, sex));
      } else {
        sheet.set_result(row + sex - 1, 16, all_grades);
      }
    }
  }
}

}  // namespace

// For year 110 the first semester runs from 1 August 110 to 31 January 111, and the second from 1
// February to 31 July 111. Both ends belong to the window.
std::pair<Date, Date> change_window(Term term) {
  if (term.semester == Semester::first) return {Date::roc(term.year, 8, 1), Date::roc(term.year + 1, 1, 31)};
  return {Date::roc(term.year + 1, 2, 1), Date::roc(term.year + 1, 7, 31)};
}

std::optional<int> change_row(ChangeSheet sheet, const Stue& change) {
  // Keeps codes with other characters away from `std::stoi`, which throws when it finds no number.
  if (!all_digits(change.c_eno)) return std::nullopt;
  const int code = std::stoi(change.c_eno.str());
  for (const CodeRow& each : rows_of(sheet)) {
    if (code < each.first || code > each.last) continue;
    // On the day sheet code 122 falls in 121 to 124 and so in row 27, but moves to row 26 when the
    // old department starts with 1 and the new one does not. The sheet is tested too, because the
    // other sheets also use row 27.
    if (sheet == ChangeSheet::day && each.row == transfer_in_row && from_other_type(change))
      return other_type_row;
    return each.row;
  }
  return std::nullopt;
}

int ChangeCounts::at(int row, int grade, int sex) const {
  const auto found = counts_.find(row);
  // Uses `find` because a row without changes has no entry; it reads as 0. The grade must be 1 to
  // 3 or `extended_study`, and the sex 1 or 2, as neither index is checked.
  return found == counts_.end() ? 0 : found->second[slot(grade)][sex - 1];
}

ChangeCounts count_changes(ChangeSheet sheet, const std::vector<Stue>& changes,
                           const std::set<Text>& extended_students, Warnings& unfit) {
  ChangeCounts counts;
  for (const Stue& change : changes) {
    const std::optional<int> row = change_row(sheet, change);
    // A code the sheet does not report is passed over without a warning.
    if (!row) continue;
    const int sex = change.c_sexn;
    const int column = column_of(sheet, change, extended_students);
    // These tests keep the unchecked array indexes of `ChangeCounts::add` in range.
    if (column != 0 && (sex == sex_code::male || sex == sex_code::female)) {
      counts.add(*row, column, sex);
      continue;
    }
    unfit.add(fmt::format("{} 異動代碼：{} 性別：{} 年級：{}", who(change), padded(change, &Stue::c_eno),
                          change.c_sexn, padded(change, &Stue::c_graden)));
  }
  return counts;
}

Workbook change_report(Office& office, ChangeSheet sheet, const ChangeReportOptions& options) {
  // The template is opened before any question is put to the operator or any answer stored.
  Workbook book = from_template(office, template_of(sheet, options.general_programme));
  // Loaded without a date limit, since `extended_students` needs the records outside the semester
  // as well.
  std::vector<Stue> changes = office.store.from<Stue>().order_by(Stue::by_number()).all();
  const std::vector<Stue> counted = changes_to_count(office, sheet, options, changes);

  Warnings unfit;
  const ChangeCounts counts = count_changes(sheet, counted, extended_students(changes), unfit);
  write_heading(book.sheet(), sheet, options);
  write_counts(book.sheet(), sheet, counts);
  unfit.tell(office.clerk, "下列異動資料的性別或年級沒有對應的欄位，沒有列入統計：");
  return book;
}

}  // namespace ostrel::statistics
