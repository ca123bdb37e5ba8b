#pragma once

#include <functional>

#include "school/queries.h"

namespace ostrel {

/// The classes that a class list can show, and what its buttons do to their marks.
struct ClassMarks {
  Store& store;
  Term term;
  Text Class::*field = &Class::cl_mark1;
  std::function<bool(const Class&)> only;  ///< narrows the classes of the term; may be empty

  /// In list order.
  std::vector<Class> all() const;
  std::vector<Class> marked() const;
  /// A blank mark picks none.
  std::vector<Class> marked(const Text& mark) const;

  /// A blank clears them.
  void mark_all(const Text& mark) const;
  /// With the grade's digit.
  void mark_grade(int grade, bool in_every_term) const;
  /// Marks "A" either the elective groups or the home classes, and clears the others.
  void mark_kind(bool elective_groups) const;
};

}  // namespace ostrel
