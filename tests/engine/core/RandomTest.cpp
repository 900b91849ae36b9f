/*
 * Draws from Random under a fixed seed to check the half-open range, an even spread, repeatability
 * and the result for empty or reversed bounds.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>

namespace glimmora {

TEST(Random, RangeExcludesUpperBoundCoversEveryValueAndRepeatsWithASeed) {
  Random::Seed(7);
  std::array<int, 6> counts{};
  std::vector<int> first;
  for (int i = 0; i < 6000; ++i) {
    const int v = Random::Range(-2, 4);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 4);
    ++counts[static_cast<std::size_t>(v + 2)];
    if (i < 20) first.push_back(v);
  }
  // 6000 draws over six values average 1000 each.
  for (int c : counts) EXPECT_NEAR(c, 1000, 150);

  Random::Seed(7);
  for (int expected : first) EXPECT_EQ(Random::Range(-2, 4), expected);

  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 1), 5);
  const float f = Random::Value();
  EXPECT_GE(f, 0.0f);
  EXPECT_LT(f, 1.0f);
}

}  // namespace glimmora
