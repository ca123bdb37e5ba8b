#pragma once

#include <functional>
#include <ranges>
#include <vector>

#include "platform/text/number.h"

/// Ranks by score, highest first. Each function gives one rank for each row, in the order of the rows,
/// which need not be sorted. Only exactly equal scores tie, so round them first where a rule says so.
namespace ostrel {

enum class AfterTie { skip_places, next_rank };

std::vector<int> ranks_of(const std::vector<Number>& scores, AfterTie after_tie);

template <std::ranges::input_range Rows, class ScoreOf>
std::vector<int> ranks_of(Rows&& rows, ScoreOf score_of, AfterTie after_tie) {
  std::vector<Number> scores;
  for (const auto& row : rows) scores.emplace_back(std::invoke(score_of, row));
  return ranks_of(scores, after_tie);
}

/// 90, 90, 85 rank 1, 1, 3.
template <std::ranges::input_range Rows, class ScoreOf = std::identity>
std::vector<int> comp_rank(Rows&& rows, ScoreOf score_of = {}) {
  return ranks_of(rows, score_of, AfterTie::skip_places);
}

/// 90, 90, 85 rank 1, 1, 2.
template <std::ranges::input_range Rows, class ScoreOf = std::identity>
std::vector<int> dense_rank(Rows&& rows, ScoreOf score_of = {}) {
  return ranks_of(rows, score_of, AfterTie::next_rank);
}

}  // namespace ostrel
