#pragma once

#include <array>

#include "framework/utility/office.h"
#include "framework/utility/roster.h"
#include "framework/utility/runs.h"
#include "platform/sheet/workbook.h"

/// The register of tuition subsidies: who gets how much, under which paying body.
namespace ostrel::fees {

inline constexpr std::array jurisdictions{"台灣省", "台北市", "高雄市"};

/// The amounts of the boxes A, B and C.
struct SubsidyAmounts {
  int a = 5000, b = 10000, c = 17000;

  /// That of a member's mark: A for any other than B and C.
  int for_mark(const Text& mark) const;
};

/// The term's rows, every body's, in class and seat order.
Query<Feedata> subsidies(Store& store, Term term);
Query<Feedata> subsidies(Store& store, Term term, const Text& jurisdiction);

/// Enters these members of the class under the body. A member already there keeps his amount and takes
/// his present seat and approval document; a new one gets the amount of his mark.
void add_subsidies(Store& store, Term term, const Class& home, const std::vector<RosterMember>& members,
                   const Text& jurisdiction, SubsidyAmounts amounts);

/// The register sheet of the term, twenty rows a page.
Workbook subsidy_register(Office& office);
/// For each class, how many of the body's rows hold each amount.
Workbook subsidy_counts(Office& office, const std::vector<Class>& classes, const Text& jurisdiction,
                        SubsidyAmounts amounts);
/// The audit office's statistics sheet, thirty rows a page.
Workbook audit_office_sheet(Office& office);
/// The register as data/feedata.dbf, which the receipt documents read; `changed` learns the students whose
/// records it cannot hold as they stand.
void write_receipt_source(Office& office, CharactersLeftOut& changed);
/// The register's source, then the body's receipts of the term, three to a page: the school's own fee_inv1
/// to fee_inv3 (of 台灣省, 台北市 and 高雄市) as it stands, or else the shipped receipts filled from the
/// register. The students whose data either could not hold are named in one message.
void hand_over_receipts(Office& office, const Text& jurisdiction);

}  // namespace ostrel::fees
