#pragma once

#include "framework/corvel/choices.h"
#include "framework/utility/office.h"
#include "school/tables/courses.h"

namespace ostrel::basic {

/// What `cr_sltkind` holds.
inline Options timetabling_priorities() {
  return {"軍訓", "音樂", "體育", "實習", "電腦"};
}

/// Adds one course after another.
void addcor(Office& office);

/// Edits the codes that the course carries in the six semesters.
void corse_r(Office& office, const Corse& course);

}  // namespace ostrel::basic
