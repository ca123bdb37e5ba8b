/*
 * Keeps class memberships and registry records in step: it copies placements and marks back to the
 * registry, fills up seat numbers, removes stray memberships and regroups marked students. The
 * methods share a pattern: fetch the rows for all the students at once, look them up by key in
 * memory, and save together. Some open a transaction of their own and others, such as
 * send_back_placement, do not, so a caller that combines those must provide one.
 */
#include "registry/placement.h"

#include "platform/store/keyed.h"

namespace ostrel::registry {
namespace {

Query<Studata> records_of(Store& store, const std::vector<Scou>& members) {
  return store.where(&Studata::st_no, one_of(members, &Scou::sc_stno));
}

template <Declared Row, class Cell>
std::set<Text> keys_among(Store& store, Cell Row::*key, const Match& wanted) {
  std::set<Text> keys;
  // Fetches the key column alone, as only the presence of a key matters.
  for (const Row& row : store.where(key, wanted).only({key}).all()) keys.insert(row.*key);
  return keys;
}

}  // namespace

int send_back_placement(const Query<Scou>& members) {
  const std::vector<Scou> placed = members.order_by(Scou::by_number()).all();
  auto records = records_of(members.store(), placed).edit();
  const Keyed by_number(records, &Studata::st_no);
  int count = 0;
  for (const Scou& member : placed) {
    Studata* record = by_number.find(member.sc_stno);
    // A member without a registry record is skipped and not counted; none is created here.
    if (!record) continue;
    record->st_dept = member.sc_no.department();
    // The class number carries the placement: its sixth character is the grade, its seventh the
    // class.
    record->st_grade = member.sc_no.mid(6, 1);
    record->st_class = member.sc_no.mid(7, 1);
    record->st_clno = member.sc_clno;
    record->st_mark = member.sc_mark;
    ++count;
  }
  records.save();
  return count;
}

int send_back_class_marks(Store& store, Term term, const std::vector<Class>& classes, bool clear_first) {
  Transaction transaction(store);
  // Clears marks across the whole registry, not just in the given classes, and must come before
  // the new ones are set.
  if (clear_first) store.where(&Studata::st_mark, not_blank()).set(&Studata::st_mark, "");
  const std::vector<Scou> members =
      memberships(store, term).where(&Scou::sc_no, one_of(classes, &Class::cl_no)).all();
  auto records = records_of(store, members).edit();
  const Keyed by_class(members, &Scou::sc_no);
  const Keyed by_number(records, &Studata::st_no);
  int count = 0;
  for (const Class& each : classes) {
    for (const Scou& member : by_class.all(each.cl_no)) {
      Studata* record = by_number.find(member.sc_stno);
      if (!record) continue;
      // The mark comes from the class, not from the membership. A student in two of the classes
      // ends up with that of the later one, and is counted twice.
      record->st_mark = each.cl_mark1;
      ++count;
    }
  }
  records.save();
  transaction.commit();
  return count;
}

int fill_seats(const Query<Scou>& members, int digits) {
  auto seated = members.edit();
  int count = 0;
  for (Scou& member : seated) {
    const Text seat = member.sc_clno.trimmed();
    // With two digits, "7" becomes "07", while "12" and "123" stay as they are.
    if (seat.width() >= digits) continue;
    member.sc_clno = big5::right_aligned(seat, digits, '0');
    ++count;
  }
  seated.save();
  return count;
}

int tidy_memberships(Store& store, Term term) {
  Transaction transaction(store);
  const std::vector<Scou> members = memberships(store, term).all();
  const Match numbers = one_of(members, &Scou::sc_stno);
  const auto classes = keys_among(store, &Class::cl_no, term.classes());
  const auto people = keys_among(store, &Perdata::p_no, numbers);
  const auto registered = keys_among(store, &Studata::st_no, numbers);
  std::vector<RowId> strays;
  for (const Scou& member : members) {
    // A membership stays only if its class, its personal data and its registry record all exist.
    if (!classes.contains(member.sc_no) || !people.contains(member.sc_stno) ||
        !registered.contains(member.sc_stno))
      strays.push_back(member.id);
  }
  const int count = memberships(store, term).with_ids(strays).remove();
  transaction.commit();
  return count;
}

void merge_classes(Store& store, Term term, const std::vector<Class>& classes) {
  auto marked =
      memberships(store, term).where(&Scou::sc_mark, not_blank()).order_by(Scou::by_student()).edit();
  const Keyed by_mark(marked, &Scou::sc_mark);
  for (const Class& target : classes) {
    // Members move to the class whose cl_mark1 equals their mark and are numbered from 1 in the
    // by_student order of the query. Blank marks were never fetched, so a class without a mark
    // draws nobody.
    for (int seat = 0; Scou & member : by_mark.all(target.cl_mark1)) {
      member.sc_no = target.cl_no;
      member.sc_clno = seat_number(++seat);
    }
  }
  marked.save();
}

}  // namespace ostrel::registry
