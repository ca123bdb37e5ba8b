#pragma once

#include "framework/utility/office.h"
#include "school/tables.h"

/// The graduation credit standards: the courses planned for a class over its three years.
namespace ostrel::credits {

struct StandardTotals {
  int required = 0, elective = 0, no_credit = 0;

  int all() const { return required + elective + no_credit; }
};

StandardTotals totals_of(std::span<const Grasco> standards);

/// A sheet for each class. The standards come by class and course.
void export_standards(Office& office, std::span<const Grasco> standards);

/// Gives the classes of `target` the standards of the same classes in `source`, and returns the number of
/// rows that were new.
int copy_standards(Store& store, Term source, Term target);

}  // namespace ostrel::credits
