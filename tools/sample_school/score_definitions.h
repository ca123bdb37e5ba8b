#pragma once

#include "school/tables.h"

namespace ostrel::sample {

/// What the recommendation score files take: Chinese, English, mathematics and conduct of grades 1 and 2
/// in the required file, and four courses in the elective one.
void fill_score_definitions(Store& store);

}  // namespace ostrel::sample
