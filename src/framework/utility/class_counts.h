#pragma once

#include "school/queries.h"

namespace ostrel {

enum class Leavers { left_out, counted };

/// Counts the members of these classes of the term into their head counts of its semester.
void count_heads(Store& store, Term term, std::vector<Class> classes, Leavers leavers = Leavers::left_out);

/// Gives the classes the serial numbers 1, 2, 3… in this order.
void number_classes(Store& store, std::vector<Class> classes);

}  // namespace ostrel
