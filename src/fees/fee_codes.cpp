/*
 * Keeps the fee codes of a term and the items that tie students to them. fee_codes is the query
 * that the other functions build on, and next_fee_code relies on its order. An item is written
 * with only the student and the code, so names and amounts are looked up from the term's codes
 * when items are read.
 */
#include "fees/fee_codes.h"

#include <set>

#include "platform/store/keyed.h"

namespace ostrel::fees {
namespace {

constexpr int last_code = 99;

const Feebase* code_named(const std::vector<Feebase>& codes, const Text& code) {
  const auto found = std::ranges::find(codes, code, &Feebase::fe_num);
  return found == codes.end() ? nullptr : &*found;
}

}  // namespace

Text fee_term(Term term) {
  return term.gvaryear() + term.gvarul();
}

Query<Feebase> fee_codes(Store& store, Term term) {
  return store.where(&Feebase::fe_yrul, fee_term(term)).order_by(Feebase::by_code());
}

std::vector<Feebase> billed_codes(Store& store, Term term) {
  return fee_codes(store, term).where(&Feebase::fe_mark, not_blank()).all();
}

// Looks only at the last code, so `codes` must be in code order, and gaps are not filled: "01" and
// "05" give "06". A last code that is negative or not whole starts again at "01".
Text next_fee_code(const std::vector<Feebase>& codes) {
  const std::optional<Number> last = codes.empty() ? std::nullopt : Number::parse(codes.back().fe_num);
  const int next = last && last->is_whole() && last->to_int() >= 0 ? last->to_int() + 1 : 1;
  if (next > last_code) throw Failure("費用代碼已用到 99，無法再新增代碼");
  return fmt::format("{:02}", next);
}

Feebase add_fee_code(Store& store, Term term) {
  // Takes unmarked codes into account too, since they also occupy their numbers.
  const Text code = next_fee_code(fee_codes(store, term).all());
  return store.insert(Feebase{.fe_mark = "A", .fe_num = code, .fe_yrul = fee_term(term)});
}

std::vector<FeeItem> fee_items_of(Store& store, Term term, const Text& student) {
  const std::vector<Feebase> codes = fee_codes(store, term).all();
  std::vector<FeeItem> items;
  for (const Smfeetmp& item : store.where(&Smfeetmp::sc_stno, student).order_by(Smfeetmp::by_item()).all()) {
    if (const Feebase* code = code_named(codes, item.fe_num))
      items.push_back({code->fe_num, code->fe_name, code->fe_fee});
  }
  return items;
}

// `student_` is declared before `rows_` and so is ready for it; the parameter has been moved from
// by then.
FeeItemEdit::FeeItemEdit(Store& store, Term term, Text student)
    : store_(store),
      codes_(fee_codes(store, term).all()),
      student_(std::move(student)),
      rows_(fee_items_of(store, term, student_)) {}

void FeeItemEdit::type_code(int row, const Text& code) {
  FeeItem& item = rows_.at(row);
  if (code.blank()) return;
  const Feebase* found = code_named(codes_, code);
  if (!found) throw Failure("代碼輸入錯誤!");
  item = {found->fe_num, found->fe_name, found->fe_fee};
  changed_ = true;
}

void FeeItemEdit::remove(int row) {
  rows_.erase(rows_.begin() + row);
  changed_ = true;
}

void FeeItemEdit::write_back() {
  // Done before the test of `changed_`, which add() does not set: a row added and never given a
  // code just disappears, without a rewrite.
  std::erase_if(rows_, [](const FeeItem& item) { return item.fe_name.blank(); });
  if (!changed_) return;
  std::vector<Smfeetmp> items;
  for (const FeeItem& item : rows_) items.push_back({.sc_stno = student_, .fe_num = item.fe_num});
  // Removal and insertion are committed together, so a failure between them does not cost the
  // student his items.
  Transaction transaction(store_);
  store_.where(&Smfeetmp::sc_stno, student_).remove();
  store_.insert_all(items);
  transaction.commit();
}

int fill_fee_items(Store& store, Term term, const std::vector<Class>& classes) {
  const std::vector<Feebase> codes = billed_codes(store, term);
  if (codes.empty() || classes.empty()) return 0;
  const std::vector<Scou> members = memberships(store, term.semester)
                                        .where(&Scou::sc_no, one_of(classes, &Class::cl_no))
                                        .only({&Scou::sc_no, &Scou::sc_stno})
                                        .all();
  std::set<std::pair<Text, Text>> held;
  for (const Smfeetmp& item : store.where(&Smfeetmp::sc_stno, one_of(members, &Scou::sc_stno)).all())
    held.emplace(item.sc_stno, item.fe_num);
  std::vector<Smfeetmp> added;
  for (const Scou& member : members) {
    for (const Feebase& code : codes) {
      // `held` grows with each item added, so a student in two of the classes gets a code once.
      // With 01 and 02 billed and 01 held, only 02 is added.
      if (held.emplace(member.sc_stno, code.fe_num).second)
        added.push_back({.sc_stno = member.sc_stno, .fe_num = code.fe_num});
    }
  }
  store.insert_all(added);
  return static_cast<int>(added.size());
}

}  // namespace ostrel::fees
