/*
 * Reads and changes the score record of a single student for the editors. The functions that add
 * rows or credits load the record into ScoreRecords, alter it through find_or_add, and write it
 * back with one save at the end. Leaving before that save changes nothing in the store. The
 * promotion status is the exception, as it is set directly in its one cell.
 */
#include "scores/record_editing.h"

#include "framework/utility/wording.h"
#include "platform/store/keyed.h"

namespace ostrel::scores {
namespace {

// Either half of a grade's credit text is enough, as long as its semester is not after `last`.
bool has_credits_by(const Corse& course, Stage last) {
  return std::ranges::any_of(six_stages, [&](Stage stage) {
    return stage <= last && !course.credit_text(stage.grade).half(stage.semester).blank();
  });
}

}  // namespace

std::vector<RecordLine> record_lines(Store& store, const Text& student) {
  const std::vector<Stusco> rows = score_record_of(store, student).all();
  // Fetches just the courses that the record refers to; a code without a definition finds no
  // course below.
  const std::vector<Corse> courses = store.where(&Corse::cr_no, one_of(rows, &Stusco::d_clano)).all();
  const Keyed by_code(courses, &Corse::cr_no);
  std::vector<RecordLine> lines;
  for (const Stusco& row : rows) {
    const Corse* course = by_code.find(row.d_clano);
    // The bare code of an undefined course tells the operator which row is to be mended.
    lines.push_back({row, Jgmstkind(course ? course->cr_kind : 0, row.d_mslt) +
                              (course ? course->cr_name : row.d_clano)});
  }
  return lines;
}

void add_course_to_record(Store& store, const Text& student, const Text& course) {
  const std::optional<Corse> planned = store.where(&Corse::cr_no, course).first();
  if (!planned) return;
  ScoreRecords records(store, student);
  // A course already in the record keeps its row and its scores; the credits alone are replaced.
  Stusco& row = records.of(student).find_or_add(course);
  for (const int grade : computed_grades) row.credit_text(grade) = planned->credit_text(grade);
  records.save();
}

void paste_credit_pattern(Store& store, const Text& model, const Text& student) {
  ScoreRecords records(store, student);
  for (const Stusco& pattern : score_record_of(store, model).all()) {
    // Rows that the student has beyond the model's are left untouched, and no score is copied.
    Stusco& row = records.of(student).find_or_add(pattern.d_clano);
    for (const int grade : computed_grades)
      row.credit_text(grade) = row.is_aggregate() ? CreditText() : pattern.credit_text(grade);
  }
  records.save();
}

void load_planned_credits(Office& office, const Text& student, Stage last, const Text& mark) {
  const Query<Corse> courses =
      mark.blank() ? office.store.from<Corse>() : office.store.where(&Corse::cr_mark, mark);
  ScoreRecords records(office.store, student);
  ScoreRecord& record = records.of(student);
  for (const Corse& course : courses.order_by(Corse::by_code()).all()) {
    // Checked before find_or_add, which would otherwise leave a row without credits for a course
    // that starts later.
    if (!has_credits_by(course, last)) continue;
    Stusco& row = record.find_or_add(course.cr_no);
    for (int grade = 1; grade <= last.grade; ++grade) {
      const CreditText& planned = course.credit_text(grade);
      CreditText& held = row.credit_text(grade);
      // The operator is asked when both texts hold something and disagree. Filling a blank text
      // needs no question. A refusal keeps that grade's credits and goes on with the next grade.
      const bool differs = !planned.blank() && !held.blank() && planned != held;
      if (differs && !office.clerk.ask("課程定義時數與目前學籍成績的時數不相同，是否覆蓋", Icon::information))
        continue;
      held = planned;
      // The assignment brought both halves. When `last` is the first semester of grade 2, grade 1
      // stays whole and the second half of grade 2 is emptied again.
      if (Stage{grade, Semester::second} > last) held.set_half(Semester::second, "");
    }
  }
  record.add_all_aggregates();
  records.save();
}

void set_promotion(Store& store, const Text& student, int grade, std::optional<Promotion> status) {
  std::optional<Stusco> row =
      score_record_of(store, student).where(&Stusco::d_clano, aggregate::promotion).first();
  // The status is stored as its enum value, so `retained` becomes "3". The grade picks the year
  // cell.
  if (row)
    store.set(*row, Stusco::year_score_field(grade), status ? std::to_string(static_cast<int>(*status)) : "");
}

}  // namespace ostrel::scores
