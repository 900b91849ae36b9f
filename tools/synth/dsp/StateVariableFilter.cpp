/*
 * Computes one filter step per sample from two stored states. Tune must run before Process, since
 * the coefficients start at 0.
 */
#include "tools/synth/dsp/StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/dsp/StereoBuffer.h"

namespace glimmora::synth {

void StateVariableFilter::Tune(float cutoffHz, float q) {
  // The tangent shoots up towards half the sample rate, so the cutoff stops at 21600 Hz.
  const float cutoff = std::clamp(cutoffHz, 10.0f, 0.45f * kSynthRate);
  const float g = std::tan(std::numbers::pi_v<float> * cutoff / kSynthRate);
  // The floor on q keeps this from dividing by zero.
  k = 1.0f / std::max(q, 0.1f);
  a1 = 1.0f / (1.0f + g * (g + k));
  a2 = g * a1;
  a3 = g * a2;
}

float StateVariableFilter::Process(float input) {
  const float v3 = input - ic2;
  const float v1 = a1 * ic1 + a2 * v3;
  const float v2 = ic2 + a2 * ic1 + a3 * v3;
  ic1 = 2.0f * v1 - ic1;
  ic2 = 2.0f * v2 - ic2;
  switch (type) {
    case FilterType::LowPass:
      return v2;
    case FilterType::BandPass:
      return k * v1;
    case FilterType::HighPass:
      return input - k * v1 - v2;
    case FilterType::None:
      break;
  }
  return input;
}

}  // namespace glimmora::synth
