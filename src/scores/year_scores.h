#pragma once

#include "scores/promotion.h"
#include "scores/record_job.h"

/// The computations of the hour system.
namespace ostrel::scores {

using setting::s_a2u_lim;
using setting::s_a2u_limchk;

/// The year scores of one grade, their average A1 and the promotion status A7.
void compute_year_scores(Office& office, const std::vector<Studata>& students, int grade,
                         const PromotionRules& rules);

/// Graduation scores from the year scores. With `simple_average`, A1's is a third of its three years' sum.
void compute_graduation_from_years(Office& office, const std::vector<Studata>& students, bool simple_average);

}  // namespace ostrel::scores
