/*
 * Rewrites or deletes score rows whose course code is listed in `tconvert`. Both operations choose
 * the students first, narrow their rows to the listed old codes, filter by department in memory,
 * and save the edits together.
 */
#include "scores/code_conversion.h"

#include "platform/store/keyed.h"
#include "school/queries.h"

namespace ostrel::scores {
namespace {

Query<Stusco> rows_of_students(Office& office, const ConversionScope& scope) {
  if (!scope.one_class) return office.store.where(&Stusco::d_no, starts_with(scope.cohort));
  // A blank class code stops here, before any score row is read or changed.
  const Text code = scope.class_code.trimmed();
  if (code.blank()) throw Failure("班級代碼不能空白");
  const std::vector<Scou> members =
      memberships(office.store, office.term.semester).where(&Scou::sc_no, code).all();
  return office.store.where(&Stusco::d_no, one_of(members, &Scou::sc_stno));
}

std::vector<Stusco> rows_with_old_codes(Office& office, const ConversionScope& scope,
                                        const std::vector<Tconvert>& pairs) {
  std::vector<Stusco> rows =
      rows_of_students(office, scope).where(&Stusco::d_clano, one_of(pairs, &Tconvert::old)).all();
  if (scope.one_class || scope.department.blank()) return rows;

  const std::vector<Studata> students =
      office.store.from<Studata>().only({&Studata::st_no, &Studata::st_dept}).all();
  const Keyed by_number(students, &Studata::st_no);
  std::erase_if(rows, [&](const Stusco& row) {
    // A row whose student number has no registry record stays in, whatever the department.
    const Studata* student = by_number.find(row.d_no);
    return student && student->st_dept != scope.department;
  });
  return rows;
}

Query<Tconvert> listed_pairs(Store& store) {
  return store.where(&Tconvert::old, not_blank());
}

}  // namespace

int convert_course_codes(Office& office, const ConversionScope& scope) {
  const std::vector<Tconvert> pairs = listed_pairs(office.store).where(&Tconvert::new_, not_blank()).all();
  const Keyed by_old_code(pairs, &Tconvert::old);
  Edits<Stusco> rows(office.store, rows_with_old_codes(office, scope, pairs));
  // The rows were picked by these same pairs, so the lookup has a match. Each row is looked up
  // once: with pairs A to B and B to C, an A row ends as B.
  for (Stusco& row : rows) row.d_clano = by_old_code.find(row.d_clano)->new_;
  rows.save();
  return static_cast<int>(rows.size());
}

// Pairs with a blank new code count here too, unlike in the conversion.
int remove_course_codes(Office& office, const ConversionScope& scope) {
  Edits<Stusco> rows(office.store, rows_with_old_codes(office, scope, listed_pairs(office.store).all()));
  for (const Stusco& row : rows) rows.remove(row);
  rows.save();
  return static_cast<int>(rows.size());
}

}  // namespace ostrel::scores
