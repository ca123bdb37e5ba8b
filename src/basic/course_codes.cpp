/*
 * Finds out where a course code is in use, either to refuse its deletion or to write a mark into
 * cr_mark. The marking functions differ in the rule they hand to set_marks, which asks it about
 * each course of its query and saves the rows together. Each run overwrites the marks of the run
 * before.
 */
#include "basic/course_codes.h"

#include <cctype>

namespace ostrel::basic {
namespace {

// Courses outside the query keep their marks; those inside get a new one, even if it is empty.
void set_marks(const Query<Corse>& courses, const std::function<Text(const Text& code)>& mark_of) {
  auto rows = courses.only({&Corse::cr_no, &Corse::cr_mark}).edit();
  for (Corse& course : rows) course.cr_mark = mark_of(course.cr_no);
  rows.save();
}

void mark_only(Store& store, const std::function<bool(const Text& code)>& wanted) {
  set_marks(store.from<Corse>(), [&](const Text& code) { return wanted(code) ? "A" : ""; });
}

}  // namespace

void require_unused_course(Store& store, const Text& course) {
  const auto refuse_if = [](bool used, std::string_view table) {
    if (used) throw Failure(fmt::format("這個代碼已經在{}中存在不可刪除", table));
  };
  // The first table found to hold the code is the one named, as the throw skips the checks after
  // it.
  refuse_if(store.where(&Stusco::d_clano, course).exists(), "學籍成績檔");
  refuse_if(store.where(&Timetable::ta_clno, course).exists(), "班級開課檔<排課>");
  refuse_if(store.where(&Scotab::ta_clno, course).exists(), "班級開課檔<選課>");
}

void mark_timetabled_courses(Store& store, Term term, const Text& department) {
  const Query<Timetable> timetable = store.where(&Timetable::ta_no, term.classes());
  mark_only(store, [&](const Text& code) {
    return (department.blank() || code.left(3) == department) &&
           timetable.where(&Timetable::ta_clno, code).exists();
  });
}

void mark_department_courses(Store& store, const Text& department) {
  // Here a blank department matches no course, and so clears every mark.
  mark_only(store, [&](const Text& code) { return !department.blank() && code.left(3) == department; });
}

void mark_newly_numbered_courses(Store& store) {
  mark_only(store, [](const Text& code) { return std::isalpha(code.at(4)) != 0; });
}

void mark_course_usage(const Query<Corse>& courses, CourseUse use) {
  Store& store = courses.store();
  // One look into an index for each course costs less than reading the score records of all years.
  set_marks(courses, [&](const Text& code) {
    const bool scored = store.where(&Stusco::d_clano, code).exists();
    const bool opened = use == CourseUse::timetable ? store.where(&Timetable::ta_clno, code).exists()
                                                    : store.where(&Scotab::ta_clno, code).exists();
    // With the timetable, a course both scored and opened gets "D", one only scored "C", one only
    // opened "A", and any other an empty mark.
    if (scored) return opened ? "D" : "C";
    return !opened ? "" : use == CourseUse::timetable ? "A" : "B";
  });
}

}  // namespace ostrel::basic
