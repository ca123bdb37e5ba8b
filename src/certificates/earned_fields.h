#pragma once

#include "certificates/work_table.h"
#include "credits/earned_credits.h"

namespace ostrel::certificates {

/// gwt1 … gwt3, each grade's earned credits by semester, a blank half for none, and awt1 … awt3, the running
/// total after each semester that earned. With the required ones too, gwtb and awtb the same for them, at
/// the semesters where any credits were earned, and the totals gra_twt, gra_bwt and gra_swt.
void write_earned(WorkRow& row, const credits::CreditsByGrade& sums, bool with_required);

}  // namespace ostrel::certificates
