#pragma once

#include "framework/utility/office.h"
#include "school/queries.h"

/// Brings the term's selection rows into line with the rosters, and with them the copy of the portal's score
/// table, where the data folder holds one.
namespace ostrel::courses {

/// What is needed of `scorec.dbf`.
struct PortalSeat : Record {
  OSTREL_TABLE(PortalSeat, "scorec", (cl_no, ClassCode, 8), (cr_no, Text, 5), (sc_stno, Text, 8),
               (sc_clno, Text, 3))
};

/// Rows changed; deleted ones do not count.
struct Realigned {
  int selections = 0;
  int portal_rows = 0;
};

/// Each row takes the student's seat in the home class that it names.
Realigned realign_seats(Office& office);

/// Each row takes the class and seat that the student now has; the rows of a student in no class are deleted.
Realigned realign_home_classes(Office& office);

}  // namespace ostrel::courses
