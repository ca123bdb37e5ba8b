#pragma once

#include "framework/utility/office.h"
#include "platform/sheet/workbook.h"
#include "school/tables.h"

namespace ostrel::fees {

/// The school property fund's application form, a row for each student whose registry mark is `mark`.
struct SchoolFundSheet {
  Workbook book;
  /// Why the rows stop short; empty when every student is on the sheet.
  std::string fault;
};

SchoolFundSheet school_fund_sheet(Office& office, const Text& mark);

}  // namespace ostrel::fees
