/*
 * Looks each student of the term's selection rows up in the rosters and corrects the seat, and in
 * realign_home_classes the home class too. Both public functions edit and save the rows first and
 * then carry the seats into the portal file through realign_portal_copy; they differ in the key
 * they match by and in what becomes of unmatched rows. The store is committed last, so an
 * exception while the file is written leaves the commit unreached.
 */
#include "courses/realignment.h"

#include "platform/files/dbf_rows.h"
#include "platform/store/keyed.h"

namespace ostrel::courses {
namespace {

/// Whether that changed it.
template <class Cell>
bool take(Cell& field, const Cell& value) {
  // std::exchange hands back the old value, so a field that already held `value` yields false and
  // is not counted.
  return std::exchange(field, value) != value;
}

Edits<Sltcor> term_selections(Office& office) {
  return office.store.where(&Sltcor::cl_no, office.term.classes())
      .only({&Sltcor::cl_no, &Sltcor::cr_no, &Sltcor::sc_stno, &Sltcor::ocl_no, &Sltcor::sc_clno})
      .edit();
}

enum class Unmatched { kept, deleted };

/// Gives each of the term's rows the seat of whatever `match` finds for it.
int realign_portal_copy(Office& office, Unmatched unmatched, auto match) {
  const std::filesystem::path file = office.path("data/scorec.dbf");
  if (!std::filesystem::exists(file)) return 0;
  DbfEdits<PortalSeat> rows(file);
  int changed = 0;
  for (PortalSeat& row : rows) {
    if (!row.cl_no.in(office.term)) continue;
    if (const auto* found = match(row)) {
      changed += take(row.sc_clno, found->sc_clno);
    } else if (unmatched == Unmatched::deleted) {
      rows.remove(row);
    }
  }
  rows.save();
  return changed;
}

}  // namespace

Realigned realign_seats(Office& office) {
  Transaction transaction(office.store);
  const std::vector<Scou> members = memberships(office.store, office.term).all();
  const Keyed by_class(members, &Scou::sc_no, &Scou::sc_stno);
  Realigned changed;
  auto rows = term_selections(office);
  for (Sltcor& row : rows)
    if (const Scou* member = by_class.find(row.ocl_no, row.sc_stno))
      changed.selections += take(row.sc_clno, member->sc_clno);
  rows.save();

  // Indexes the rows just edited, so that the portal file receives the corrected seats and not
  // those that were read.
  const Keyed by_course(rows, &Sltcor::cl_no, &Sltcor::cr_no, &Sltcor::sc_stno);
  changed.portal_rows = realign_portal_copy(office, Unmatched::kept, [&](const PortalSeat& row) {
    return by_course.find(row.cl_no, row.cr_no, row.sc_stno);
  });
  transaction.commit();
  return changed;
}

Realigned realign_home_classes(Office& office) {
  Transaction transaction(office.store);
  const std::vector<Scou> members = memberships(office.store, office.term).all();
  const Keyed by_student(members, &Scou::sc_stno);
  Realigned changed;
  auto rows = term_selections(office);
  for (Sltcor& row : rows) {
    if (const Scou* member = by_student.find(row.sc_stno)) {
      const bool moved = take(row.ocl_no, member->sc_no);
      // The call to take stands first because || would skip it after a move and leave the old
      // seat. A row that changes in both fields counts once.
      changed.selections += take(row.sc_clno, member->sc_clno) || moved;
    } else {
      rows.remove(row);
    }
  }
  rows.save();

  changed.portal_rows = realign_portal_copy(
      office, Unmatched::deleted, [&](const PortalSeat& row) { return by_student.find(row.sc_stno); });
  transaction.commit();
  return changed;
}

}  // namespace ostrel::courses
