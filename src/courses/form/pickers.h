#pragma once

#include "framework/utility/office.h"
#include "school/tables.h"

/// The small dialogs that each ask for one value. A blank, 0 or nothing means that none was given.
namespace ostrel::courses {

/// A teacher's code, for the class course so described.
Text sirno(Office& office, const Text& class_course);

/// A score-sheet form, 1 to 6.
int frameslt(Office& office);

/// Credits.
int chg_wt(Office& office);

/// The code of one of a class's courses; of any class's for a blank.
Text corselst_scotab(Office& office, const ClassCode& code);

/// A student with home class and seat, as the registry record has the class.
std::optional<Scou> addsltcor(Office& office);

}  // namespace ostrel::courses
