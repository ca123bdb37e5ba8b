#pragma once

#include "platform/text/number.h"

namespace ostrel::sample {

/// Weighted by credits; 0 without any.
struct Mean {
  Number sum;
  int credits = 0;

  void add(Number score, int weight) {
    sum += score * weight;
    credits += weight;
  }
  Number value() const { return credits == 0 ? Number() : sum / credits; }
};

}  // namespace ostrel::sample
