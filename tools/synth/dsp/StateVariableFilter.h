#pragma once
// Two-pole state-variable filter in the trapezoidal (zero-delay feedback) form: stable at any
// cutoff and resonance, and cheap to retune while it runs, which the filter envelopes need.
namespace glimmora::synth {

enum class FilterType { None, LowPass, BandPass, HighPass };

class StateVariableFilter {
 public:
  explicit StateVariableFilter(FilterType type = FilterType::LowPass) : type(type) {}

  // `q` 0.5 is soft, 0.707 flat, higher rings; the band pass peaks at a gain of 1.
  void Tune(float cutoffHz, float q);
  float Process(float input);

 private:
  FilterType type;
  float k = 1.414f, a1 = 0.0f, a2 = 0.0f, a3 = 0.0f;
  float ic1 = 0.0f, ic2 = 0.0f;
};

}  // namespace glimmora::synth
