#pragma once

#include "school/tables.h"

namespace ostrel::sample {

/// The weeks of lessons of the current term's classes and teachers, as the timetabling program leaves them:
/// each class's courses, and each teacher's, fill the periods from Monday's first on.
void fill_timetables(Store& store);

}  // namespace ostrel::sample
