#pragma once

#include "school/tables/courses.h"

/// The printed label of a class course, `ta_mema`: its kind, its type and the letter of its score-sheet form.
namespace ostrel::courses {

/// What stands for a kind or a type that has no label. Each way of building the offering has its own.
struct LabelFallbacks {
  const char* kind;
  const char* type;
};

inline constexpr LabelFallbacks planned_fallbacks{"xx", "  "}, timetable_fallbacks{"", ""},
    by_hand_fallbacks{"??", "??"};

/// "專必"; with `form` 2, "專必B".
Text course_label(const Scotab& offered, LabelFallbacks fallbacks, int form = 0);

/// The credits that a course plans for the grade and semester of a class.
Text planned_credits(const Corse& course, const ClassCode& code);

/// Gives a class course the name, credits, kind, type and label of its course.
void take_definition(Scotab& offered, const Corse& course, LabelFallbacks fallbacks, int form = 0);

}  // namespace ostrel::courses
