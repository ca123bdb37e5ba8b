#pragma once

#include <algorithm>

#include "school/ranking.h"

namespace ostrel::reports {

/// Puts the rows in order of their scores, highest first and equal ones as they stood, and gives each its
/// competition rank.
template <class Row, class ScoreOf>
void sort_and_rank(std::vector<Row>& rows, ScoreOf score_of, int Row::*rank) {
  std::ranges::stable_sort(rows, std::greater(), score_of);
  for (auto row = rows.begin(); const int each : comp_rank(rows, score_of)) (*row++).*rank = each;
}

}  // namespace ostrel::reports
