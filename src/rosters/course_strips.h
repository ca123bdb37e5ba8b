#pragma once

#include "framework/utility/documents.h"
#include "school/tables.h"

namespace ostrel::rosters {

/// What the course name-strip screen prints for each course that a class opens.
enum class CoursePrintout {
  simple_strips,  ///< 名條, 簡式
  full_strips,    ///< 名條, 複式, with the student numbers
  attendance,     ///< 點名條
  score_sheet     ///< 教師成績評量表, blank
};

/// A sheet for each course that the classes open, numbered 1, 2… across the run, with those who take it
/// in course-seat order, each under the name of their home class. A blank `course_mark` takes every course.
Workbook course_name_strips(Office& office, std::span<const Class> classes, const Text& course_mark,
                            CoursePrintout printout, const Text& girl_marker);

}  // namespace ostrel::rosters
