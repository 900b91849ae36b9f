/*
 * Measures and scales the level of a whole buffer, both channels together, so the stereo balance
 * is kept.
 */
#include "tools/synth/dsp/StereoBuffer.h"

#include <algorithm>

namespace glimmora::synth {

float PeakOf(const StereoBuffer& audio) {
  float peak = 0.0f;
  for (const std::vector<float>* channel : {&audio.left, &audio.right}) {
    for (float sample : *channel) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

float RmsOf(const StereoBuffer& audio) {
  if (audio.Frames() == 0) return 0.0f;
  // Summed in double, since a float would lose small squares beside a large running total.
  double sum = 0.0;
  for (std::size_t i = 0; i < audio.Frames(); ++i) {
    sum += double(audio.left[i]) * audio.left[i] + double(audio.right[i]) * audio.right[i];
  }
  return static_cast<float>(std::sqrt(sum / (2.0 * audio.Frames())));
}

void Scale(StereoBuffer& audio, float gain) {
  for (std::vector<float>* channel : {&audio.left, &audio.right}) {
    for (float& sample : *channel) sample *= gain;
  }
}

void NormalisePeak(StereoBuffer& audio, float peak) {
  const float current = PeakOf(audio);
  // A peak of 0 cannot be divided by; 0.5 brought to 1 scales by 2.
  if (current > 0.0f) Scale(audio, peak / current);
}

}  // namespace glimmora::synth
