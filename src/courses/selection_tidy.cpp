/*
 * Finds a term's selection rows that have no class course, student or registry record behind them,
 * by comparing the tables in memory. Each function scans the rows with few fields, gathers the ids
 * of those to go and addresses them together afterwards. The two removing functions do so within a
 * transaction; selections_of_leavers deletes nothing and returns a query over the ids it found.
 */
#include "courses/selection_tidy.h"

#include <unordered_map>
#include <unordered_set>

#include "platform/store/keyed.h"

namespace ostrel::courses {
namespace {

using RowIds = std::vector<RowId>;
using RowsByStudent = std::unordered_map<Text, RowIds>;

/// A term has tens of thousands of them, of which only a few ids are kept.
void scan_selections(Store& store, Term term, const Order<Sltcor>& fields,
                     std::invocable<const Sltcor&> auto visit) {
  // The cast holds because the query is over Sltcor. A visitor may read the id and the fields it
  // asked for, and copies out what it wants to keep.
  store.scan(store.where(&Sltcor::cl_no, term.classes()).only(fields).selection(),
             [&](const Record& row) { visit(static_cast<const Sltcor&>(row)); });
}

// A snapshot of the term's class courses, taken on construction; later changes to the table do not
// show in it.
class OfferedCourses {
 public:
  OfferedCourses(Store& store, Term term) {
    for (const Scotab& offered : store.where(&Scotab::ta_no, term.classes()).only(Scotab::by_course()).all())
      by_class_[offered.ta_no].insert(offered.ta_clno);
  }

  bool include(const Sltcor& row) const {
    const auto courses = by_class_.find(row.cl_no);
    // A class without a single course has no entry, and its rows count as not offered.
    return courses != by_class_.end() && courses->second.contains(row.cr_no);
  }

 private:
  std::unordered_map<ClassCode, std::unordered_set<Text>> by_class_;
};

template <Declared Row>
Query<Row> rows_about(Store& store, Text Row::*number, const RowsByStudent& students) {
  return store.where(number, one_of(std::views::keys(students))).only({number});
}

}  // namespace

Surplus remove_surplus(Store& store, Term term) {
  Transaction transaction(store);
  const std::vector<Class> classes = classes_of(store, term).only({&Class::cl_no}).all();
  const Keyed by_code(classes, &Class::cl_no);
  RowIds classless;
  for (const Scotab& offered : store.where(&Scotab::ta_no, term.classes()).only({&Scotab::ta_no}).all())
    if (!by_code.contains(offered.ta_no)) classless.push_back(offered.id);
  Surplus removed{.class_courses = store.from<Scotab>().with_ids(std::move(classless)).remove()};

  // Has to be built after the deletion above. Built earlier, it would still hold the courses of
  // the vanished classes, and their selection rows would stay.
  const OfferedCourses offered(store, term);
  RowIds unoffered;
  scan_selections(store, term, {&Sltcor::cl_no, &Sltcor::cr_no}, [&](const Sltcor& row) {
    if (!offered.include(row)) unoffered.push_back(row.id);
  });
  removed.selections = store.from<Sltcor>().with_ids(std::move(unoffered)).remove();
  transaction.commit();
  return removed;
}

int remove_orphan_selections(Store& store, Term term) {
  Transaction transaction(store);
  const OfferedCourses offered(store, term);
  RowIds orphans;
  RowsByStudent students;
  scan_selections(store, term, Sltcor::by_number(), [&](const Sltcor& row) {
    (offered.include(row) ? students[row.sc_stno] : orphans).push_back(row.id);
  });

  const auto people = rows_about(store, &Perdata::p_no, students).all();
  const auto records = rows_about(store, &Studata::st_no, students).all();
  const Keyed personal(people, &Perdata::p_no);
  const Keyed registered(records, &Studata::st_no);
  // Students are checked once, however many rows they have. Missing from either table is enough to
  // lose them all.
  for (const auto& [student, ids] : students)
    if (!personal.contains(student) || !registered.contains(student))
      orphans.insert(orphans.end(), ids.begin(), ids.end());
  const int removed = store.from<Sltcor>().with_ids(std::move(orphans)).remove();
  transaction.commit();
  return removed;
}

Query<Sltcor> selections_of_leavers(Store& store, Term term, const Text& s_e_out) {
  RowsByStudent students;
  scan_selections(store, term, {&Sltcor::sc_stno},
                  [&](const Sltcor& row) { students[row.sc_stno].push_back(row.id); });

  const auto records = rows_about(store, &Studata::st_no, students).only({&Studata::st_neano}).all();
  const Keyed registered(records, &Studata::st_no);
  RowIds leavers;
  for (const auto& [student, ids] : students) {
    const Studata* record = registered.find(student);
    // A student without a registry record counts as gone; that test comes first because has_left
    // needs the record.
    if (!record || record->has_left(s_e_out)) leavers.insert(leavers.end(), ids.begin(), ids.end());
  }
  return store.from<Sltcor>().with_ids(std::move(leavers));
}

}  // namespace ostrel::courses
