#pragma once

#include <iterator>
#include <random>

namespace ostrel::sample {

/// The same throws with every compiler, which the standard distributions do not promise. For the same
/// reason, never throw twice among the arguments of one call.
class Dice {
 public:
  explicit Dice(int seed) : engine_(seed) {}

  /// Both ends included.
  int between(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1)); }
  bool one_in(int odds) { return between(1, odds) == 1; }

  /// Most often near `middle`, and at most twice `spread` from it.
  int around(int middle, int spread) {
    const int first = between(-spread, spread);
    return middle + first + between(-spread, spread);
  }

  const auto& pick(const auto& choices) {
    return choices[between(0, static_cast<int>(std::size(choices)) - 1)];
  }

 private:
  std::mt19937 engine_;
};

}  // namespace ostrel::sample
