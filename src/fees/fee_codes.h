#pragma once

#include "school/queries.h"

/// The fees of a term and the items that each student pays.
namespace ostrel::fees {

/// As `fe_yrul` holds it: "151" for the first semester of 115.
Text fee_term(Term term);

/// In code order, marked or not.
Query<Feebase> fee_codes(Store& store, Term term);
/// Those that are given to students and billed.
std::vector<Feebase> billed_codes(Store& store, Term term);

/// The code that 新增 gives after the term's last one: "01" when it has none or its last is no number.
/// After "99" there is none, which is a Failure.
Text next_fee_code(const std::vector<Feebase>& codes);

/// Appends the term's next code, marked "A".
Feebase add_fee_code(Store& store, Term term);

/// A row of the fee item dialog: an item of the student's with what its code names.
struct FeeItem {
  Text fe_num, fe_name;
  int fe_fee = 0;
};

/// Those of the student's items whose code is one of the term's, in code order.
std::vector<FeeItem> fee_items_of(Store& store, Term term, const Text& student);

/// What the fee item dialog does to its rows before they are written back.
class FeeItemEdit {
 public:
  FeeItemEdit(Store& store, Term term, Text student);

  std::vector<FeeItem>& rows() { return rows_; }
  bool changed() const { return changed_; }

  /// A code typed into a row. One that is not the term's is a Failure, and the row keeps its
  /// previous code; an emptied cell gets it back too.
  void type_code(int row, const Text& code);
  void add() { rows_.emplace_back(); }
  void remove(int row);
  /// Drops the rows without a name and, when anything changed, rewrites the student's items from the rest.
  void write_back();

 private:
  Store& store_;
  std::vector<Feebase> codes_;
  Text student_;
  std::vector<FeeItem> rows_;
  bool changed_ = false;
};

/// Gives each member of these classes, leavers too, an item of every billed code that he lacks, and
/// returns the number added.
int fill_fee_items(Store& store, Term term, const std::vector<Class>& classes);

}  // namespace ostrel::fees
