#pragma once
// White noise from a small seeded generator (xorshift32), so every render of a score is the
// same sound, sample for sample.
#include <cstdint>

namespace glimmora::synth {

class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state(seed * 2654435761u + 0x9E3779B9u) {
    if (state == 0) state = 1;
  }

  // Uniform in -1..1.
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state;
};

}  // namespace glimmora::synth
