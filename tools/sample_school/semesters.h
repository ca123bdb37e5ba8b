#pragma once

#include "sample_school/cohort.h"

namespace ostrel::sample {

/// Takes a cohort through one semester of study. The totals go into the students' records; classes,
/// memberships, offering, selections and conduct are entered when the year is on file.
void teach(const School& school, Cohort& cohort, int semester);

}  // namespace ostrel::sample
