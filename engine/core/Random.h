#pragma once
// The game's one source of randomness: uniform integer draws whose upper bound is excluded.
// The generator is our own (xoshiro256**), so a seed gives the same draws on every platform.
#include <cstdint>

namespace glimmora {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform in [0, 1).
  static float Value();
};

}  // namespace glimmora
