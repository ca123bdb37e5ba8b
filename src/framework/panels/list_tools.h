#pragma once

#include "framework/corvel/corvel.h"

namespace ostrel {

/// Runs when the operator clicks a row or comes to it by key, and not when the list moves by itself.
void on_pick(GridView& list, const Action& action);

/// "消記", for every class and year of the semester.
Button clear_student_marks_button(Office& office, Icon icon = Icon::information);

}  // namespace ostrel
