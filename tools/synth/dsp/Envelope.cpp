/*
 * Computes the level at a given moment directly from t and gate, with no stored state, so calls
 * may come in any order.
 */
#include "tools/synth/dsp/Envelope.h"

#include <algorithm>
#include <cmath>

namespace glimmora::synth {
namespace {

// Falls from 1 at x = 0 to 0 at x = 1, fast at first like a natural decay.
float Fall(float x) {
  constexpr float kSteepness = 4.0f;
  const float floor = std::exp(-kSteepness);
  // Subtracting the floor and rescaling makes both ends exact, 1 and 0, where a bare exponential
  // would stop at about 0.018.
  return (std::exp(-kSteepness * x) - floor) / (1.0f - floor);
}

}  // namespace

float Adsr::HeldLevel(float t) const {
  const float a = std::max(attack, kMinAttack);
  if (t < a) return t / a;
  // With no decay x is 1, which avoids dividing by zero and goes straight to sustain.
  const float x = decay > 0.0f ? (t - a) / decay : 1.0f;
  if (x >= 1.0f) return sustain;
  return sustain + (1.0f - sustain) * Fall(x);
}

float Adsr::Level(float t, float gate) const {
  if (t <= 0.0f) return 0.0f;
  if (t < gate) return HeldLevel(t);
  if (t >= End(gate)) return 0.0f;
  const float x = (t - gate) / std::max(release, kMinRelease);
  return HeldLevel(gate) * Fall(x);
}

float Adsr::End(float gate) const { return std::max(gate, 0.0f) + std::max(release, kMinRelease); }

}  // namespace glimmora::synth
