#pragma once

#include "framework/utility/documents.h"
#include "school/tables.h"

namespace ostrel::rosters {

struct TeacherSheets {
  /// 學科, 實習, 軍護, 軍訓 and 體育, each as its template made it when no course is of its kind.
  std::vector<Workbook> books;
  /// Of the 國防通識 form, which has no workbook here.
  std::vector<Scotab> passed_over;
};

/// For each teacher in the order given, a sheet of each class course of the term that they teach as first
/// or second teacher, its students from the selection rows in seat order, in the workbook of the course's
/// form: `layout` 1 is the short form, 2 the standard one. A girl's name follows `girl_marker`.
TeacherSheets teacher_score_sheets(Office& office, std::span<const Sir> teachers, int layout,
                                   const Text& girl_marker);

/// The class course's first and second teachers' names as stored, without the blanks at the two ends.
std::string teacher_names(const Scotab& course);

/// The class courses of the term that the teacher teaches, in class and course order.
std::vector<Scotab> courses_of_teacher(Store& store, Term term, const Text& teacher);

}  // namespace ostrel::rosters
