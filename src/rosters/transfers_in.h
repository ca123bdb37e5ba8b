#pragma once

#include "framework/utility/office.h"
#include "platform/sheet/workbook.h"
#include "school/tables.h"

/// The students who came in by a change of category 1 in one change term.
namespace ostrel::rosters {

struct TransferInRun {
  int year = 0;                         ///< of the change term
  Semester semester = Semester::first;  ///< of the page headers
  Text batch;                           ///< 期次
};

struct TransferIn {
  Stue change;
  std::string spc;  ///< of the registry record of the new number
};

/// In order of grade, department and number. None is NothingFound, and so is a blank 期次.
std::vector<TransferIn> transfers_in(Office& office, const TransferInRun& run);

/// A sheet for each grade and department.
Workbook transfer_in_sheet(Office& office, const TransferInRun& run, const std::vector<TransferIn>& rows);

}  // namespace ostrel::rosters
