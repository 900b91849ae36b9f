#include "tools/synth/dsp/Oscillator.h"

#include <cmath>
#include <numbers>

namespace glimmora::synth {
namespace {

// Smooths the step of a waveform that jumps at phase 0 (polynomial band-limited step).
double PolyBlep(double phase, double step) {
  if (phase < step) {
    const double x = phase / step;
    return x + x - x * x - 1.0;
  }
  if (phase > 1.0 - step) {
    const double x = (phase - 1.0) / step;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

}  // namespace

float WaveSample(Wave wave, double phase, double step, float pulseWidth) {
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
    case Wave::Triangle:
      return static_cast<float>(1.0 - 4.0 * std::abs(phase - 0.5));
    case Wave::Saw:
      return static_cast<float>(2.0 * phase - 1.0 - PolyBlep(phase, step));
    case Wave::Square: {
      const double width = pulseWidth;
      double value = phase < width ? 1.0 : -1.0;
      value += PolyBlep(phase, step);
      value -= PolyBlep(std::fmod(phase + 1.0 - width, 1.0), step);
      return static_cast<float>(value - (2.0 * width - 1.0));
    }
    case Wave::Noise:
    case Wave::Pluck:
    case Wave::Drums:
      break;  // made by their own generators, not from a phase
  }
  return 0.0f;
}

}  // namespace glimmora::synth
