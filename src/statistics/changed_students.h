#pragma once

#include "platform/sheet/workbook.h"
#include "school/tables.h"

namespace ostrel {
struct Office;
}

namespace ostrel::statistics {

struct ChangeListOptions {
  enum class By { date, term };

  By by = By::date;
  Date from, to;         ///< both included
  Text term;             ///< 學期次: the year's two digits and the period
  Text first_digit;      ///< of the change codes listed; blank for all
  bool remarks = false;  ///< the parents' contacts and, for a suspension, the resumption
};

/// The first change among `changes` that resumes after this suspension: of the same ID number or, while
/// the suspension has none, of the same student number; dated on or after it.
const Stue* resumption_of(const Stue& suspension, const std::vector<Stue>& changes, bool continuing_school);

/// Every change of the dates or the term, by new class and date.
Workbook changed_student_list(Office& office, const ChangeListOptions& options);

}  // namespace ostrel::statistics
