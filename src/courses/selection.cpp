/*
 * Builds selection rows from class memberships and stores those that are new. The enrolling
 * functions make their rows with selection_for and pass them through keep_new, directly or by way
 * of enrol, before they insert anything. That check is what keeps a student from getting a second
 * row of a class course.
 */
#include "courses/selection.h"

#include <set>

#include "framework/utility/named_rows.h"
#include "platform/store/keyed.h"

namespace ostrel::courses {
namespace {

/// Drops the rows that are stored already, or repeat an earlier one.
void keep_new(Store& store, std::vector<Sltcor>& rows) {
  std::set<ClassCode> classes;
  for (const Sltcor& row : rows) classes.insert(row.cl_no);
  std::set<std::tuple<Text, Text, Text>> seen;
  // Tests a row and remembers it in the same step. The set is captured by reference, so copies of
  // the lambda share it. The stored rows are run through first, with the answer ignored, to fill
  // the set; of repeated new rows the first then survives.
  const auto seen_before = [&](const Sltcor& row) {
    return !seen.emplace(row.cl_no, row.cr_no, row.sc_stno).second;
  };
  std::ranges::for_each(store.where(&Sltcor::cl_no, one_of(classes)).only(Sltcor::by_number()).all(),
                        seen_before);
  std::erase_if(rows, seen_before);
}

}  // namespace

Query<Sltcor> selection_rows(Store& store, const Scotab& offered) {
  return selections_of(store, offered.ta_no, offered.ta_clno).order_by(Sltcor::by_number());
}

std::vector<Taker> takers_of(Store& store, const Scotab& offered) {
  return with_names<Taker>(selection_rows(store, offered), &Sltcor::sc_stno);
}

// `cl_no` is the class that offers the course and `ocl_no` the member's home class; they differ
// when a student takes a course elsewhere.
Sltcor selection_for(const Scotab& offered, const Scou& member) {
  return {.cl_no = offered.ta_no,
          .cr_no = offered.ta_clno,
          .sc_stno = member.sc_stno,
          .ocl_no = member.sc_no,
          .sc_clno = member.sc_clno};
}

int enrol(Store& store, std::vector<Sltcor> rows) {
  keep_new(store, rows);
  store.insert_all(rows);
  return static_cast<int>(rows.size());
}

void enrol_class(Store& store, const ClassCode& code, const std::vector<Scotab>& offering) {
  const std::vector<Scou> members = members_of(store, code).order_by(Scou::by_number()).all();
  std::vector<Sltcor> rows;
  for (const Scotab& offered : offering)
    for (const Scou& member : members) rows.push_back(selection_for(offered, member));
  enrol(store, std::move(rows));
}

int enrol_members(Store& store, const Scotab& offered, const std::vector<Scou>& members,
                  std::optional<int> last_seat) {
  std::vector<Sltcor> rows;
  // The list passed in may be out of date, so a student who is no longer in that class is left
  // out.
  for (const Scou& member : members)
    if (members_of(store, member.sc_no).where(&Scou::sc_stno, member.sc_stno).exists())
      rows.push_back(selection_for(offered, member));
  keep_new(store, rows);
  // Seats are given after the known rows are dropped, so none is wasted: with `last_seat` 40 and
  // one of three members enrolled already, the others get 41 and 42.
  if (last_seat)
    for (Sltcor& row : rows) row.sc_clno = seat_number(++*last_seat);
  store.insert_all(rows);
  return static_cast<int>(rows.size());
}

int enrol_from_first_semester(Store& store, const Scotab& offered, const ClassCode& earlier_class,
                              const Text& earlier_course) {
  const auto earlier =
      selections_of(store, earlier_class, earlier_course).order_by(Sltcor::by_number()).all();
  const auto members =
      memberships(store, Semester::second).where(&Scou::sc_stno, one_of(earlier, &Sltcor::sc_stno)).all();
  const Keyed by_class(members, &Scou::sc_no, &Scou::sc_stno);
  std::vector<Sltcor> rows;
  // The code is filled up to seven characters so that the "2" lands in the eighth place. A student
  // who has changed class is not found under it and gets no row.
  for (const Sltcor& taken : earlier)
    if (const Scou* member = by_class.find(taken.ocl_no.padded(7) + "2", taken.sc_stno))
      rows.emplace_back(selection_for(offered, *member)).sc_clno = taken.sc_clno;
  return enrol(store, std::move(rows));
}

void reseat(Store& store, const Scotab& offered) {
  auto rows = selection_rows(store, offered).edit();
  // One width serves the whole course: 99 rows get two digits, 100 rows get three, the first seats
  // included.
  const int digits = rows.size() < 100 ? 2 : 3;
  for (int seat = 0; Sltcor & row : rows) row.sc_clno = seat_number(++seat, digits);
  rows.save();
}

}  // namespace ostrel::courses
