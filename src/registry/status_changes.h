#pragma once

#include "framework/utility/office.h"
#include "school/tables.h"

namespace ostrel::registry {

/// The change record that was shown last.
inline const Setting<int> s_stucnt2{"s_stucnt2"};

/// Whether the code begins with the digit that a setting gives for leaving or for entry.
inline bool in_category(const Text& change_code, const Text& digit) {
  return !digit.blank() && change_code.left(1) == digit;
}

/// Fills both sides of a change record with what is on file under its number before the change.
void fill_change(Office& office, Stue change);

/// After asking, writes a change's new values into the registry, the personal data and the roster of the
/// current term; under a new number it offers to carry the old number's data over. All or nothing.
void apply_change(Office& office, const Stue& change);

/// Gives every student who has left, and not come back, the code of the latest leaving. Returns the writes.
int tidy_change_codes(Office& office);

/// Puts the document on every change of the term and on the students' registry records. Returns the numbers
/// that have no such record.
std::vector<Text> stamp_changes(Store& store, const Text& change_term, const ApprovalDocument& document);

}  // namespace ostrel::registry
