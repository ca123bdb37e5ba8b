/*
 * Picks the students whose stored promotion result equals the chosen status and gathers the
 * courses they failed over the year. Both entry points build a ClassWalk with the fields of
 * year_fields, let students_with select from it, and fill a template workbook with the result. The
 * detail list spreads a student's courses over several rows, while the fee list turns them into
 * one account for each student. Both close with write_foot beneath the last row before the book is
 * handed over.
 */
#include "credits/promotion_lists.h"

#include "credits/fee_summary.h"
#include "credits/student_lines.h"
#include "framework/utility/documents.h"
#include "framework/utility/lookups.h"
#include "framework/utility/numerals.h"
#include "platform/store/keyed.h"

namespace ostrel::credits {
namespace {

using Status = PromotionListOptions::Status;

struct FailedYearCourse {
  Text code;
  Number credits;  ///< the mean of the two semesters'
  Text score;
};

// The class is a reference into the vector that was passed to students_with, so the list must not
// outlive that vector.
struct ListedStudent {
  const Class& of;
  WalkedStudent student;  ///< without the record, which the walk holds only while it meets the class
  Text year_average;
  std::vector<FailedYearCourse> failed;
};

// An ordinary course counts if it bears credits in the grade. Of the aggregate rows, the four
// named ones never count, the physical one counts on request, and the rest count whatever their
// credits.
bool can_fail(const Stusco& row, int grade, bool with_physical) {
  if (!row.is_aggregate()) return row.credit_text(grade).total() != 0;
  if (row.d_clano == aggregate::physical) return with_physical;
  return std::ranges::count(
             std::array{aggregate::academic, aggregate::conduct, aggregate::group, aggregate::promotion},
             row.d_clano) == 0;
}

std::vector<FailedYearCourse> failed_courses(const WalkedStudent& student, int grade, bool with_physical) {
  std::vector<FailedYearCourse> failed;
  for (const Stusco& row : student.record) {
    const Score& score = row.year_score(grade);
    // The bar is the usual pass mark for everyone, not a mark that depends on the student.
    if (!can_fail(row, grade, with_physical) || score.value() >= usual_pass_mark) continue;
    // Semesters of 3 and 2 credits total 5 and give 2.5; turning the total into a Number before
    // the division keeps the half. A locked score is shown by its value, any other as the text
    // that is stored.
    failed.push_back({row.d_clano, Number(row.credit_text(grade).total()) / 2,
                      score.locked() ? Text(score.value().text()) : score.trimmed()});
  }
  return failed;
}

/// What `can_fail` and the lists read: the credits and the year score of the class's grade.
Order<Stusco> year_fields(std::span<const Class> classes) {
  // Classes of grades 1 to 3 lead to both fields for each of the three grades. A cell that
  // students_with reads for another grade or of another kind must be added here as well.
  Order<Stusco> fields;
  const Grades grades = grades_of(classes);
  for (int grade = grades.first; grade <= grades.last; ++grade)
    fields.insert(fields.end(), {Stusco::credit_text_field(grade), Stusco::year_score_field(grade)});
  return fields;
}

std::vector<ListedStudent> students_with(Status status, const ClassWalk& walk,
                                         const std::vector<Class>& classes, bool with_physical) {
  std::vector<ListedStudent> listed;
  for (const Class& each : classes) {
    const int grade = each.cl_no.grade();
    for (const WalkedStudent& student : walk.members(each)) {
      // A student without the row gets a blank score, which equals neither status number, so a
      // missing promotion row keeps the student off the list.
      const auto year_cell = [&](const char* code) {
        const Stusco* row = student.course(code);
        return row ? row->year_score(grade) : Score();
      };
      // The enum's number is compared as text: make_up is 2 and matches a cell that holds "2".
      // Changing the enum values would change who is selected.
      if (year_cell(aggregate::promotion).trimmed() != std::to_string(static_cast<int>(status))) continue;
      // The record is left out of the copy, so the average and the failed courses have to be
      // worked out here, while the walked student still has it.
      listed.push_back({each,
                        {student.member, student.registry, student.personal, student.identity},
                        year_cell(aggregate::academic),
                        failed_courses(student, grade, with_physical)});
    }
  }
  return listed;
}

std::string status_word(Status status) {
  return status == Status::make_up ? "補考" : "留級";
}

std::string students_looked_for(Status status) {
  return fmt::format("學年成績判定為{}的學生", status_word(status));
}

// For make-up exams the foot takes five rows: with row 10 the total stands in 10, the date in 13
// and the time in 14. For retained students it is the total alone.
void write_foot(Sheet& sheet, int row, std::size_t students, const PromotionListOptions& options) {
  write_beneath_list(sheet, row, 3, fmt::format("合計人數：{:4}", students));
  if (options.status != Status::make_up) return;
  for (const int gap : {1, 2}) write_beneath_list(sheet, row + gap, 3, "");
  write_beneath_list(sheet, row + 3, 3, "補考日期：" + options.exam_date.text());
  write_beneath_list(sheet, row + 4, 3, "補考時間：" + options.exam_time.trimmed());
}

}  // namespace

void print_promotion_details(Office& office, const std::vector<Class>& classes,
                             const PromotionListOptions& options) {
  // Reloaded before the title and the division are read from the settings below.
  office.settings.reload();
  Workbook book = from_template(office, "ntg21lst");
  // The template's other sheet is the summary of those who have failed half of their credits.
  while (book.size() > 1) book.remove(book.sheet(2));
  Sheet& sheet = book.sheet();
  if (!classes.empty()) {
    sheet.set("A1", fmt::format("{}{}學年度    【{}】名單", office.settings.get(setting::s_ttl).trimmed(),
                                NTCONVERT1(office.term.year), status_word(options.status)));
  }

  const int division = office.settings.get(setting::s_dir);
  const ClassWalk walk(office.store, office.term.semester, classes, year_fields(classes), in_seat_order);
  // The physical aggregate counts as a failed course here unless the division is 4, 5 or 6.
  const std::vector<ListedStudent> listed =
      students_with(options.status, walk, classes, division < 4 || division > 6);
  found(listed, students_looked_for(options.status));
  const Lookups names(office.store);
  // The template's last column is a remark on the list of those who have failed half of their credits.
  sheet.set(2, 9, "學年平均");
  int row = 3;
  for (const auto& [of, student, year_average, failed] : listed) {
    // The row number advances only with a course, so the cells of a student without one would be
    // overwritten by the next student.
    if (failed.empty()) continue;
    // The student's cells share a row with the first course. Three failed courses from row 3 on
    // fill rows 3 to 5, with the name only in row 3, and the next student starts in row 6.
    sheet.set_row(row, 1, student_cells(of, student, options.girl_marker));
    sheet.set(row, 9, year_average);
    for (const auto& [code, credits, score] : failed)
      sheet.set_row(row++, 5, {code, names.Fdcr_name(code), credits.text(5, 2), score});
  }
  sheet.fit_columns(1, 9);
  // The total is the number of students selected, not the number of rows printed.
  write_foot(sheet, row, listed.size(), options);
  hand_over(office, book, status_word(options.status) + "名單");
}

void print_promotion_fees(Office& office, const std::vector<Class>& classes,
                          const PromotionListOptions& options) {
  const CreditPrices prices = CreditPrices::of(office.settings);
  Workbook book = from_template(office, "ntg_fee");
  // All courses are loaded once and looked up by code, instead of a query for each failed course.
  const std::vector<Corse> courses = office.store.from<Corse>().all();
  const Keyed by_code(courses, &Corse::cr_no);
  const ClassWalk walk(office.store, office.term.semester, classes, year_fields(classes), in_seat_order);

  std::vector<FeeAccount> accounts;
  for (const ListedStudent& each :
       students_with(options.status, walk, classes, office.settings.get(setting::s_dir) != 4)) {
    const WalkedStudent& student = each.student;
    FeeAccount& account = accounts.emplace_back(each.of.cl_name, marked_name(student, options.girl_marker),
                                                student.number(), student.member.sc_clno);
    for (const FailedYearCourse& failed : each.failed) {
      const Corse* found = by_code.find(failed.code);
      // A code without a course row gives a blank name, but its credits still go on the account.
      const Corse& course = found ? *found : blank_row<Corse>;
      account.courses.push_back({fmt::format("{}({})", course.cr_name.trimmed(), failed.credits.text(2)),
                                 failed.credits, course.is_practice()});
    }
  }
  found(accounts, students_looked_for(options.status));
  const std::string title = status_word(options.status) + "繳費總表";
  write_heading(office, book.sheet(), title, fee_date_column);
  // The fill returns the row where the foot goes, so it has to run before write_foot.
  const int next_row = fee_summary_fill(book.sheet(), accounts, prices);
  // The two lists of courses wrap within their columns.
  book.sheet().fit_columns(1, 4);
  write_foot(book.sheet(), next_row, accounts.size(), options);
  hand_over(office, book, title);
}

}  // namespace ostrel::credits
