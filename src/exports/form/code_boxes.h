#pragma once

#include "framework/corvel/corvel.h"

namespace ostrel::exports {

/// On leaving a box: a code shorter than `least` without its blanks is told so and becomes "???".
void require_length(Clerk& clerk, Text& code, int least);

/// The 學校代碼 box of the university tests over `s_uschno`, which it reads at opening and keeps on
/// leaving; the two screens that carry it share the code.
Box unit_code_box(Office& office, Text& code);

}  // namespace ostrel::exports
