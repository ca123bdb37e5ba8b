/*
 * Works out how many retakes each subject needs, opens classes under running codes and counts who
 * is enrolled. A code is the year text of the term followed by a three-digit sequence; both the
 * next free code and the opening of several classes start from highest_sequence. Each writing
 * function makes its changes in one transaction, so a failure before the commit leaves the store
 * as it was.
 */
#include "credits/retake_classes.h"

#include <set>

#include "credits/retake_enrolment.h"

namespace ostrel::credits {
namespace {

constexpr int last_sequence = 999;

// The cut at 3 must fit the width of the year text that retake_code puts in front. A year without
// any codes gives 0, so its first class gets 001.
int highest_sequence(Store& store, Term term) {
  int highest = 0;
  const auto note = [&](const Text& code) { highest = std::max(highest, code.from(3).number().to_int()); };
  for (const Recrtab& each : retake_classes(store, term).all()) note(each.r_no);
  for (const Recrslt& each : enrolments_of_year(store, term).all()) note(each.r_no);
  return highest;
}

Text retake_code(Term term, int sequence) {
  return fmt::format("{}{:03}", term.gvaryear(), sequence);
}

Failure no_code_left(Term term) {
  return Failure(fmt::format("{}學年度的開課代碼已經用到{}，無法再開課!", term.year, last_sequence));
}

}  // namespace

void compute_demand(Store& store, std::span<const Ntgsco> failed, bool only_paid,
                    const std::function<bool(const Recour&)>& shown) {
  struct Demand {
    const Ntgsco* first = nullptr;  ///< in the file
    int students = 0;
  };
  std::map<RetakeSubject, Demand> demands;
  for (const Ntgsco& row : failed) {
    Demand& demand = demands[subject_of(row)];
    // The row with the lowest id supplies name and credits, so the order of the input does not
    // matter.
    if (!demand.first || row.id < demand.first->id) demand.first = &row;
    // Adds 1 or 0. With only_paid, a subject that nobody has paid for still gets its demand row,
    // with a count of 0.
    demand.students += !only_paid || row.paid();
  }

  Transaction transaction(store);
  auto rows = store.from<Recour>().edit();
  std::set<RetakeSubject> known;
  for (const Recour& row : rows) known.insert(subject_of(row));
  for (const auto& [subject, demand] : demands)
    if (!known.contains(subject))
      rows.add({.cr_name = demand.first->cr_na, .grade = subject.grade, .ul = subject.ul});
  for (Recour& row : rows) {
    // A subject that no longer occurs in the file yields an empty demand: its credits stay, and
    // its count becomes 0 if the row is shown. Rows not shown keep their count.
    const Demand& demand = demands[subject_of(row)];
    if (demand.first) row.d_wt = demand.first->d_wt;
    if (shown(row)) row.rcnt = demand.students;
  }
  rows.save();
  transaction.commit();
}

Query<Recrtab> retake_classes(Store& store, Term term) {
  return store.where(&Recrtab::r_no, starts_with(term.gvaryear())).order_by(Recrtab::by_code());
}

Text next_retake_code(Store& store, Term term) {
  const int highest = highest_sequence(store, term);
  if (highest >= last_sequence) throw no_code_left(term);
  return retake_code(term, highest + 1);
}

void open_retake_classes(Store& store, Term term, std::span<const Recour> demand) {
  Transaction transaction(store);
  int sequence = highest_sequence(store, term);
  std::vector<Recrtab> opened;
  for (const Recour& row : demand) {
    // With 997 as the highest and four rows, 998 and 999 are opened and the loop ends. The commit
    // comes before the Failure below, so these two stay.
    if (++sequence > last_sequence) break;
    opened.push_back({.r_no = retake_code(term, sequence),
                      .cr_name = row.cr_name,
                      .grade = row.grade,
                      .ul = row.ul,
                      .d_wt = row.d_wt});
  }
  store.insert_all(opened);
  transaction.commit();
  if (opened.size() < demand.size()) throw no_code_left(term);
}

void add_retake_class(Store& store, Recrtab row) {
  if (row.cr_name.blank()) throw Failure("課程名稱不可以是空白");
  Transaction transaction(store);
  if (store.where(&Recrtab::r_no, row.r_no).exists()) throw Failure("此代碼已經有使用過，不得重覆!");
  store.insert(std::move(row));
  transaction.commit();
}

void count_enrolments(Store& store, Term term) {
  Transaction transaction(store);
  std::map<Text, int> counts;
  for (const Recrslt& each : enrolments_of_year(store, term).all()) ++counts[each.r_no];
  auto classes = retake_classes(store, term).edit();
  // A class that nobody has joined gets 0, because the map creates the missing entry.
  for (Recrtab& each : classes) each.rcnt = counts[each.r_no];
  classes.save();
  transaction.commit();
}

}  // namespace ostrel::credits
