/*
 * Ranks each score by how many entries stand above it in a descending ladder.
 */
#include "school/ranking.h"

#include <algorithm>

namespace ostrel {

std::vector<int> ranks_of(const std::vector<Number>& scores, AfterTie after_tie) {
  std::vector<Number> ladder = scores;
  std::ranges::sort(ladder, std::greater());
  // For 90, 90, 85 the full ladder has two entries above 85, giving rank 3; without duplicates it
  // has one, giving rank 2.
  if (after_tie == AfterTie::next_rank) ladder.erase(std::unique(ladder.begin(), ladder.end()), ladder.end());

  std::vector<int> ranks;
  for (const Number score : scores) {
    const auto above = std::ranges::lower_bound(ladder, score, std::greater()) - ladder.begin();
    ranks.push_back(static_cast<int>(above) + 1);
  }
  return ranks;
}

}  // namespace ostrel
