#pragma once

#include "platform/text/number.h"

namespace ostrel::scores {

/// An exact mean of scores, each counted with its credits.
struct WeightedMean {
  Number sum;
  Number weight;

  void add(Number score, Number its_weight = 1) {
    sum += score * its_weight;
    weight += its_weight;
  }

  /// A mean of nothing but zeros is never written over an earlier one.
  bool has_scores() const { return sum != 0 && weight != 0; }
  /// 0 when nothing was counted.
  Number value() const { return weight == 0 ? Number() : sum / weight; }
};

}  // namespace ostrel::scores
