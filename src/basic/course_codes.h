#pragma once

#include "school/tables.h"

/// Where courses are in use, and the marks that show it.
namespace ostrel::basic {

/// A Failure that says which table still holds the code, if one does.
void require_unused_course(Store& store, const Text& course);

// Each of these three marks some courses "A" and clears all others.

/// A blank department stands for all.
void mark_timetabled_courses(Store& store, Term term, const Text& department);
void mark_department_courses(Store& store, const Text& department);
/// Those with a letter for their fourth character.
void mark_newly_numbered_courses(Store& store);

enum class CourseUse { timetable, offering };

/// "A" in the timetable or "B" in the offering, of any term; "C" in a score record; "D" in both.
void mark_course_usage(const Query<Corse>& courses, CourseUse use);

}  // namespace ostrel::basic
