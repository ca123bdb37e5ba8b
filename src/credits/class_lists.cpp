/*
 * Fills workbook templates with credit figures drawn from the score records of the classes'
 * members. Each print function sets up one ClassWalk for the whole run, goes through the classes
 * in the order given and works from the record that the walk attaches to a student. The two lists
 * of single courses write through CourseLines, whose row counter runs on from class to class,
 * while the accumulation list begins a new sheet for each. A run that finds nothing throws
 * NothingFound before a workbook is handed over.
 */
#include "credits/class_lists.h"

#include "credits/earned_credits.h"
#include "credits/student_lines.h"
#include "framework/utility/documents.h"
#include "framework/utility/lookups.h"
#include "framework/utility/wording.h"

namespace ostrel::credits {
namespace {

constexpr int first_line = 3;

std::string semester_label(Semester semester) {
  return semester == Semester::first ? "(上)" : "(下)";
}

/// What the class's standard asks for in these grades, whatever the type of the course.
SemesterCredits required_credits(Store& store, const Class& of, const CreditScope& grades) {
  // Sums over the class's rows of the standard. Grades past graduating_grade add nothing, so a
  // scope that begins beyond it gives zero for both semesters.
  SemesterCredits required;
  for (const Grasco& standard : store.where(&Grasco::cl_no, of.cl_no).all())
    for (int grade = grades.first_grade; grade <= std::min(grades.last_grade, graduating_grade); ++grade)
      for (const Semester semester : both_semesters)
        required[semester] += standard.credit_text(grade).credits(semester);
  return required;
}

/// A list with a line for a student's course in one semester of the class's grade.
class CourseLines {
 public:
  /// The cells after the credits; none for a semester that takes no line.
  using Details = std::function<std::vector<Value>(const Stusco& course, Semester semester)>;

  // Keeps a reference to the sheet, so the workbook must outlive this object.
  CourseLines(Store& store, Sheet& sheet) : names_(store), sheet_(sheet) {}

  void add(const Class& of, const WalkedStudent& student, const Details& details_of) {
    for (const Stusco& course : student.record) {
      if (course.is_aggregate()) continue;
      for (const Semester semester : both_semesters) {
        // Asked once for each semester of a course, so a course taken all year can give two lines
        // or none.
        const std::vector<Value> details = details_of(course, semester);
        if (details.empty()) continue;
        sheet_.set_row(next_row_, 1, student_cells(of, student));
        sheet_.set_row(next_row_, 5,
                       {course.d_clano, names_.Fdcr_name(course.d_clano),
                        Number(course.credits(of.cl_no.grade(), semester))});
        // The row number moves on with the last of the three writes, as they all fill the same
        // line.
        sheet_.set_row(next_row_++, 8, details);
      }
    }
  }

  /// Returns the next free row; when no line was written the run ends with NothingFound.
  int finish(std::string_view looked_for) {
    // An untouched counter means that no line was written. Call this after the last add, since the
    // row it returns is where the count goes.
    if (next_row_ == first_line) throw NothingFound(nothing_found_text(looked_for));
    sheet_.fit_columns(1, 9);
    return next_row_;
  }

 private:
  Lookups names_;
  Sheet& sheet_;
  int next_row_ = first_line;
};

/// " 40", or " 40( 55)" when the make-up score is the higher.
std::string failed_score_text(const Stusco& course, int grade, Semester semester) {
  // An equal or lower make-up score is left out: 40 with a make-up of 35 gives " 40".
  const Number score = course.score(grade, semester).number(),
               make_up = course.retake_score(grade, semester).number();
  return make_up > score ? fmt::format("{}({})", score.text(3), make_up.text(3)) : score.text(3);
}

/// "原住民40-50-60": the special identity and its pass marks so far.
std::string identity_text(const WalkedStudent& student, int last_grade) {
  // Reads the registry record without a test, so the caller must have skipped students who lack
  // one.
  if (student.registry->st_entno3.blank()) return "";
  // An identity code that has no entry still gets its pass marks, behind six columns of padding.
  // With `last_grade` 2 the marks read like "40-50".
  std::string text = (student.identity ? student.identity->et_name : Text()).padded(6);
  for (int grade = 1; grade <= last_grade; ++grade)
    text += fmt::format("{}{:2}", grade == 1 ? "" : "-", student.pass_mark(grade));
  return text;
}

}  // namespace

void print_half_failed(Office& office, const std::vector<Class>& classes) {
  Workbook book = from_template(office, "ntg21lst");
  Sheet &courses = book.sheet(1), &summary = book.sheet(2);
  CourseLines lines(office.store, courses);
  // Members are loaded here for all the classes at once, with the credit fields of the grades that
  // occur among them.
  const ClassWalk walk(office.store, office.term.semester, classes, credit_fields(grades_of(classes)),
                       in_seat_order);
  int listed = 0;
  Warnings unregistered;
  for (const Class& each : classes) {
    for (Sheet* sheet : {&courses, &summary}) sheet->set("A1", school_title(office, "學分超過1/2名單"));
    const int grade = each.cl_no.grade();
    const CreditScope this_year{grade, grade};
    const SemesterCredits required = required_credits(office.store, each, this_year);
    for (const WalkedStudent& student : walk.members(each)) {
      if (!is_registered(student, unregistered)) continue;
      const CreditSums sums = earned_credits(student, this_year);
      const int taken = sums.taken.total();
      // Doubling keeps the comparison in whole numbers. Of 30 credits taken, 15 earned is exactly
      // half failed and not listed; 14 earned gives 32 > 30 and is. A student with no credits
      // taken is passed over too.
      if (2 * (taken - sums.earned.total()) <= taken) continue;

      const int row = first_line + listed++;
      summary.set_row(row, 1, student_cells(each, student));
      // The class's standard is shown for comparison and plays no part in who is listed.
      summary.set_row(row, 5,
                      {Number(required.first), Number(sums.earned.first), Number(required.second),
                       Number(sums.earned.second)});
      lines.add(each, student, [&](const Stusco& course, Semester semester) -> std::vector<Value> {
        // A semester without credits is no failure, and a passed one does not belong here. Both
        // return no cells, which makes CourseLines skip the line.
        if (course.credits(grade, semester) == 0 || course.passed(grade, semester, student.pass_mark(grade)))
          return {};
        return {failed_score_text(course, grade, semester),
                fmt::format("{}{:3}", semester_label(semester), taken)};
      });
    }
  }
  // Comes before the test for an empty list, so that the clerk hears of the students left out even
  // when the run ends there.
  tell_unregistered(office.clerk, unregistered);
  if (listed == 0) throw NothingFound(nothing_found_text("不及格學分超過1/2的學生"));
  const Text count = fmt::format("合計人數：{:2}", listed);
  write_beneath_list(summary, first_line + listed, 1, count);
  // The count is of students on this sheet too, although a student can take several lines. finish
  // is called here because it gives the row beneath them.
  write_beneath_list(courses, lines.finish("不及格學分超過1/2的學生"), 1, count);
  hand_over(office, book, "不及格學分過半名單");
}

void print_retake_score_list(Office& office, const std::vector<Class>& classes) {
  Workbook book = from_template(office, "rescolst");
  CourseLines lines(office.store, book.sheet());
  const ClassWalk walk(office.store, office.term.semester, classes, credit_fields(grades_of(classes)),
                       in_seat_order);
  for (const Class& each : classes) {
    book.sheet().set("A1", school_title(office, "學分重修名單"));
    const int grade = each.cl_no.grade();
    for (const WalkedStudent& student : walk.members(each)) {
      lines.add(each, student, [&](const Stusco& course, Semester semester) -> std::vector<Value> {
        // A retake score of zero counts as none and gives no line. The pass mark is not consulted,
        // so passed and failed retakes are both listed.
        const Number retaken = course.retake_score(grade, semester).value();
        if (retaken == 0) return {};
        return {course.score(grade, semester).value().text(3), retaken.text(3), semester_label(semester)};
      });
    }
  }
  // Called for the column widths and for the exception on an empty list; the row it returns is not
  // needed, as no count is written.
  lines.finish("有重修成績的學分");
  hand_over(office, book, "學分重修名單");
}

void print_credit_accumulation(Office& office, const std::vector<Class>& classes) {
  Workbook book = from_template(office, "clwtlst");
  // Runs from grade 1 whatever the classes' lowest grade is, because credits are added up from the
  // start. These fields must cover the scope of each class below.
  const Grades grades{1, std::min(grades_of(classes).last, graduating_grade)};
  const ClassWalk walk(office.store, office.term.semester, classes, credit_fields(grades), in_seat_order);
  std::size_t listed = 0;
  for (const Class& each : classes) {
    Sheet& sheet = book.next_sheet(each.cl_name);
    sheet.set("A1", school_title(office, fmt::format("學分累計名單【{}】", each.cl_name)));
    // For a second-grade class this is grades 1 to 2; a grade beyond graduating_grade is cut back
    // to it.
    const CreditScope so_far{1, std::min(each.cl_no.grade(), graduating_grade)};
    const int required = required_credits(office.store, each, so_far).total();
    const ClassMembers members = walk.members(each);
    int row = first_line;
    for (const WalkedStudent& student : members) {
      // Needed before identity_text, which reads the registry record.
      if (!student.registry) continue;
      const int earned = earned_credits(student, so_far).earned.total();
      // The star marks fewer than half of the required credits: with 100 required, 49 earned gives
      // 98 < 100 and is marked, 50 is not.
      sheet.set_row(
          row++, 1,
          {student.number(), student.member.sc_clno, marked_name(student), Number(required), Number(earned),
           identity_text(student, so_far.last_grade) + (2 * earned < required ? "＊" : "")});
    }
    write_beneath_list(sheet, row, 1, fmt::format("合計：{:3}", members.size()));
    listed += members.size();
  }
  if (listed == 0) throw NothingFound(nothing_found_text("這些班級的學生"));
  hand_over(office, book, "學分累計名單");
}

}  // namespace ostrel::credits
