#pragma once

#include "framework/utility/documents.h"
#include "school/tables.h"

namespace ostrel::rosters {

struct AddressRun {
  bool by_class = true;    ///< a sheet for each class; else one list of them all
  Text keyword;            ///< only those whose home address holds it, when not blank
  bool with_left = false;  ///< those who have left too
};

Workbook address_book(Office& office, std::span<const Class> classes, const AddressRun& run);

// clang-format off

/// A label: what the label document takes from its source.
struct Commi : Record {
  OSTREL_TABLE(Commi, "commi",
    (cl_name, Text, 8),
    (sc_stno, Text, 8),
    (sc_clno, Text, 3),
    (p_name,  Text, 10),
    (p_pname, Text, 10),   // the parent's
    (p_add,   Text, 76),   // the home address, or the parent's when it is blank
    (zip,     Text, 5))    // of that address
};

// clang-format on

/// One a member, blank but for class, number and seat without personal data.
std::vector<Commi> address_labels(Office& office, std::span<const Class> classes, bool with_left);

/// `data/communiL.dbf`, rewritten whole, which the label document reads.
std::filesystem::path label_source(const Office& office);

/// Writes the labels to their source and hands over the label document: the school's own `communiL` as it
/// stands, or else sheets of 2 × 7 labels filled from the same rows. The students whose labels have no
/// address are named first, in one message.
void hand_over_labels(Office& office, std::vector<Commi> labels);

}  // namespace ostrel::rosters
