/*
 * Works out which class courses have handed in their scores for an exam, and lists those that have
 * not. recount_hand_ins() compares the scored selections with the course table, updates the latter
 * and returns the missing courses; print_missing_hand_ins() takes such a list and keeps the
 * courses found in the timetable of an exam day.
 */
#include "scores/hand_in.h"

#include <set>

#include "framework/utility/documents.h"
#include "framework/utility/lookups.h"
#include "platform/sheet/plain_list.h"
#include "platform/store/keyed.h"

namespace ostrel::scores {
namespace {

// One scored student is enough to bring a course in, and the set folds the many rows of a course
// into one pair of class and course code.
std::set<std::pair<Text, Text>> courses_with_scores(const Query<Sltcor>& selections, int exam) {
  // Just the two codes are asked for, so the scan below must not use other fields of the row.
  const auto scored =
      selections.where(Sltcor::score_field(exam), is_not(no_score)).only({&Sltcor::cl_no, &Sltcor::cr_no});
  std::set<std::pair<Text, Text>> courses;
  scored.store().scan(scored.selection(), [&](const Record& record) {
    const auto& row = static_cast<const Sltcor&>(record);
    courses.emplace(row.cl_no, row.cr_no);
  });
  return courses;
}

}  // namespace

std::vector<Scotab> recount_hand_ins(Store& store, std::optional<Term> term, int exam) {
  // Opened before the scores are read, so that the reading and the update of the courses belong to
  // one transaction.
  Transaction transaction(store);
  const auto scored =
      courses_with_scores(term ? store.where(&Sltcor::cl_no, term->classes()) : store.from<Sltcor>(), exam);
  auto courses = (term ? store.where(&Scotab::ta_no, term->classes()) : store.from<Scotab>())
                     .order_by(Scotab::by_course())
                     .edit();
  std::vector<Scotab> missing;
  for (Scotab& course : courses) {
    // The pair has to be in the order of courses_with_scores(), class first: ta_no answers to
    // cl_no and ta_clno to cr_no.
    const bool handed_in = scored.contains({course.ta_no, course.ta_clno});
    course.set_handed_in(exam, handed_in);
    // The mark tells about the exam counted last; a recount for another exam overwrites it, while
    // set_handed_in() is told which exam it is for.
    course.ta_mark = handed_in ? "A" : "";
    if (!handed_in) missing.push_back(course);
  }
  courses.save();
  transaction.commit();
  return missing;
}

void print_missing_hand_ins(Office& office, const std::vector<Scotab>& courses) {
  const std::vector<Exam> timetable = office.store.where(&Exam::cl_no, office.term.classes()).all();
  const Keyed exam_of(timetable, &Exam::date, &Exam::cl_no);
  // Tries the exam days in their set order and returns the first on which the class has an exam in
  // this course. Unused days are passed over, and a blank date means that no day fits.
  const auto day_of = [&](const Scotab& course) {
    for (const Setting<Date>& setting : exam_days) {
      const Date day = office.settings.get(setting);
      const Exam* exam = day.blank() ? nullptr : exam_of.find(day, course.ta_no);
      if (exam && std::ranges::count(exam->courses(), course.ta_clno) > 0) return day;
    }
    return Date();
  };

  Workbook book(std::vector<std::string>{"未繳卷記錄"});
  Sheet& sheet = book.sheet();
  sheet.set_row(1, 1, {"班級代碼", "班級名稱", "教師代碼", "教師姓名", "課程代碼", "課程名稱", "備    註"});
  const Lookups names(office.store);
  int row = 2;
  for (const Scotab& course : courses) {
    const Date day = day_of(course);
    // A course not examined on these days is left out, even though its scores are missing.
    if (day.blank()) continue;
    sheet.set_row(row++, 1,
                  {course.ta_no, names.Fdcl_name(course.ta_no), course.ta_sr_no, course.ta_sr_na,
                   course.ta_clno, course.ta_clna, day});
  }
  // Row 1 is the heading, so a row still at 2 means nothing was written, and the call ends before
  // an empty list is handed over.
  if (row == 2) throw NothingFound(nothing_found_text("段考日期有考試而未繳卷的課程"));
  dress_as_list(sheet);
  hand_over(office, book, "未繳卷記錄");
}

}  // namespace ostrel::scores
