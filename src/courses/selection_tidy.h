#pragma once

#include "school/queries.h"

/// The tools that clear a whole term of selection rows that nothing stands behind. They ask the tables,
/// never a screen's list: a row that they wrongly delete takes its scores with it.
namespace ostrel::courses {

struct Surplus {
  int class_courses = 0;
  int selections = 0;
};

/// Deletes the courses of classes that are gone, and then the selection rows of courses that are not offered.
Surplus remove_surplus(Store& store, Term term);

/// Deletes the rows of courses that are not offered, and of students without personal data or registry
/// record.
int remove_orphan_selections(Store& store, Term term);

/// The rows of students who have left or have no registry record.
Query<Sltcor> selections_of_leavers(Store& store, Term term, const Text& s_e_out);

}  // namespace ostrel::courses
