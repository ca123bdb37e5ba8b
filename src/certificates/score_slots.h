#pragma once

#include "school/score.h"

/// Scores as the certificates and transcripts write them into their fixed slots.
namespace ostrel::certificates {

/// A score in a slot of three bytes as stored; a locked score too wide for it ("B100") is its number alone.
std::string score_slot(const Score& score);
/// The same, added to the end of `to`.
void append_score_slot(std::string& to, const Score& score);

/// A grade's credits in a line of the hour system: the first half, or the second when the first is blank.
std::string either_half(const CreditText& credits);

/// Ten times the square root, rounded half up, found in whole numbers: the n with
/// (2n−1)² ≤ 400v < (2n+1)².
int root_times_ten(int value);

/// The square-root mode of a stored score: blank stays blank and a score that begins with "-" stays as it
/// is; a locked one keeps its "B" before the new number.
Score rooted(const Score& score);

/// The first score unless the second is higher, by value; a blank counts as 0.
const Score& higher_of(const Score& score, const Score& make_up);

}  // namespace ostrel::certificates
