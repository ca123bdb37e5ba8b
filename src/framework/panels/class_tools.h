#pragma once

#include "framework/panels/clmark_pick.h"
#include "framework/utility/class_counts.h"

/// What the roster screens, and some others, do to the classes that their class list shows.
namespace ostrel {

/// Lets a right click on the list choose the class's homeroom teacher.
void offer_teacher_picker(Office& office, ClmarkPick& classes);

/// After asking. Its members and courses stay.
void delete_current_class(Clerk& clerk, Grid<Class>& classes);

struct HeadCountOptions {
  Leavers leavers = Leavers::left_out;
  bool tells = true;  ///< that it is done
};

/// 人數
Button head_count_button(Office& office, ClmarkPick& classes, HeadCountOptions options = {});

/// 重計頁數; a right click opens the numbers for typing.
Button serial_number_button(Office& office, ClmarkPick& classes);

}  // namespace ostrel
