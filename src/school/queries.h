#pragma once

#include "school/tables.h"

/// Where nearly every job starts. Each can be narrowed or ordered further before it is read.
namespace ostrel {

/// In the order of every class list.
inline Query<Class> classes_of(Store& store, Term term) {
  return store.where(&Class::cl_no, term.classes()).order_by(Class::gradept());
}

/// Those with this mark, or with any mark when it is blank.
inline Query<Class> marked_classes(Store& store, Term term, const Text& mark = {}) {
  const Query<Class> all = classes_of(store, term);
  return mark.blank() ? all.where(&Class::cl_mark1, not_blank()) : all.where(&Class::cl_mark1, mark);
}

template <Declared Row>
Query<Row> semester_table(Store& store, Semester semester) {
  return Query<Row>(store, semester == Semester::first ? schema_of<Row>() : twin_schema<Row>());
}

/// All of `scou` or of `scol`, every year's.
inline Query<Scou> memberships(Store& store, Semester semester) {
  return semester_table<Scou>(store, semester);
}

inline Query<Scou> memberships(Store& store, Term term) {
  return memberships(store, term.semester).where(&Scou::sc_no, term.classes());
}

/// In seat order, those who have left included.
inline Query<Scou> members_of(Store& store, const ClassCode& code) {
  return memberships(store, code.semester()).where(&Scou::sc_no, code).order_by(Scou::by_seat());
}

/// All of `dscou` or of `dscol`, every year's.
inline Query<Dscou> conduct_rows(Store& store, Semester semester) {
  return semester_table<Dscou>(store, semester);
}

/// The courses that a class opens, in course-code order.
inline Query<Scotab> offering_of(Store& store, const ClassCode& code) {
  return store.where(&Scotab::ta_no, code).order_by(Scotab::by_course());
}

/// Who takes a class course, in seat order.
inline Query<Sltcor> selections_of(Store& store, const ClassCode& opening_class, const Text& course) {
  return store.where(&Sltcor::cl_no, opening_class).where(&Sltcor::cr_no, course).order_by(Sltcor::by_seat());
}

/// A student's score record, in course-code order.
inline Query<Stusco> score_record_of(Store& store, const Text& student) {
  return store.where(&Stusco::d_no, student).order_by(Stusco::by_student());
}

}  // namespace ostrel
