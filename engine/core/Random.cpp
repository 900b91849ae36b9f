#include "engine/core/Random.h"

namespace glimmora {
namespace {

struct Xoshiro256 {
  std::uint64_t s[4];

  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  void Seed(std::uint64_t seed) {
    // splitmix64 spreads one seed over the four words of state
    for (std::uint64_t& word : s) {
      std::uint64_t z = (seed += 0x9e3779b97f4a7c15ull);
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
      word = z ^ (z >> 31);
    }
  }

  std::uint64_t Next() {
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

Xoshiro256& Generator() {
  static Xoshiro256 generator = [] {
    Xoshiro256 g{};
    g.Seed(0x5eed5eedull);
    return g;
  }();
  return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) { Generator().Seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection sampling: draws past the last whole multiple of `span` are thrown back, so every
  // value is equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw;
  do {
    draw = Generator().Next();
  } while (draw >= limit);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::Value() { return static_cast<float>(Generator().Next() >> 40) / static_cast<float>(1ull << 24); }

}  // namespace glimmora
