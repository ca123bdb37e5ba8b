/*
 * Fits scores and credits into the fixed-width slots of printed rows and works out the square-root
 * mode. score_slot leaves the fitting to append_score_slot; rooted takes its number from
 * root_times_ten.
 */
#include "certificates/score_slots.h"

namespace ostrel::certificates {

std::string score_slot(const Score& score) {
  std::string slot;
  append_score_slot(slot, score);
  return slot;
}

void append_score_slot(std::string& to, const Score& score) {
  if (score.width() > 3 && score.locked()) {
    to += score.value().text(3);
  } else {
    score.append_padded(to, 3);
  }
}

std::string either_half(const CreditText& credits) {
  const Text first = credits.half(Semester::first);
  return (first.blank() ? credits.half(Semester::second) : first).padded(2);
}

int root_times_ten(int value) {
  if (value <= 0) return 0;
  // The whole square root r of 400v; then 2n-1 <= r < 2n+1.
  const std::uint64_t square = 400ULL * static_cast<std::uint64_t>(value);
  // Newton's method from above: the guesses fall until they stop, which leaves the whole root. For
  // 50, square is 20000, root ends at 141, and 142 / 2 gives 71.
  std::uint64_t root = square, next = (root + 1) / 2;
  while (next < root) {
    root = next;
    next = (root + square / root) / 2;
  }
  return static_cast<int>((root + 1) / 2);
}

Score rooted(const Score& score) {
  const Text stored = score.trimmed();
  if (stored.blank() || stored.starts_with("-")) return score;
  if (score.locked()) return Score("B" + std::to_string(root_times_ten(score.value().to_int())));
  return Score::rounded(root_times_ten(score.number().to_int()));
}

// The result refers to one of the two arguments, so both must outlive it; on equal values score
// wins.
const Score& higher_of(const Score& score, const Score& make_up) {
  return make_up.number() > score.number() ? make_up : score;
}

}  // namespace ostrel::certificates
