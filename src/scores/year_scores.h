#pragma once

#include "scores/promotion.h"
#include "scores/record_job.h"

/// The computations of the hour system.
namespace ostrel::scores {

/// From this score on, a failing year of conduct is raised to a pass.
inline const Setting<int> s_a2u_lim{"s_a2u_lim", 60};
/// 1: it is compared with the year's value; otherwise with the first semester's.
inline const Setting<int> s_a2u_limchk{"s_a2u_limchk", 1};

/// The year scores of one grade, their average A1 and the promotion status A7.
void compute_year_scores(Office& office, const std::vector<Studata>& students, int grade,
                         const PromotionRules& rules);

/// Graduation scores from the year scores. With `simple_average`, A1's is a third of its three years' sum.
void compute_graduation_from_years(Office& office, const std::vector<Studata>& students, bool simple_average);

}  // namespace ostrel::scores
