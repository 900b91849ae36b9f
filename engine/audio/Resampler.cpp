/*
 * Brings a clip decoded whole into the engine's format in two steps: first to stereo, then, if the
 * rate differs, to the engine's rate by cubic interpolation. The whole input is in memory, so each
 * output frame looks up its four neighbours directly.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDecoding.h"
#include "engine/audio/AudioFormat.h"

namespace glimmora {
namespace {

// Catmull-Rom through four neighbouring samples, evaluated at t in [0, 1) between b and c.
float Cubic(float a, float b, float c, float d, float t) {
  // The curve can pass beyond its samples: 0, 1, 1, 0 gives 1.125 at t = 0.5.
  return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

std::vector<float> ToStereo(const DecodedAudio& audio) {
  if (audio.channels == 2) return audio.samples;
  std::vector<float> stereo(audio.samples.size() * 2);
  for (std::size_t i = 0; i < audio.samples.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = audio.samples[i];
  return stereo;
}

}  // namespace

std::vector<float> ToEngineFormat(const DecodedAudio& audio) {
  std::vector<float> stereo = ToStereo(audio);
  // Empty input must leave here: below, the length is raised to at least 1 and the clamp's upper
  // bound would be -1.
  if (audio.sampleRate == kAudioSampleRate || stereo.empty()) return stereo;

  const std::int64_t inFrames = static_cast<std::int64_t>(stereo.size() / 2);
  const std::int64_t outFrames =
      std::max<std::int64_t>(1, std::llround(static_cast<double>(inFrames) * kAudioSampleRate / audio.sampleRate));
  const double step = static_cast<double>(audio.sampleRate) / kAudioSampleRate;
  // Neighbours beyond either end repeat the edge sample.
  auto at = [&](std::int64_t frame, int channel) {
    return stereo[2 * std::clamp<std::int64_t>(frame, 0, inFrames - 1) + channel];
  };
  std::vector<float> out(static_cast<std::size_t>(outFrames) * 2);
  for (std::int64_t i = 0; i < outFrames; ++i) {
    // At twice the engine's rate step is 2, so output frame 3 falls on input frame 6 with t = 0
    // and copies it.
    const double position = static_cast<double>(i) * step;
    const std::int64_t base = static_cast<std::int64_t>(position);
    const float t = static_cast<float>(position - static_cast<double>(base));
    for (int channel = 0; channel < 2; ++channel) {
      out[2 * i + channel] = Cubic(at(base - 1, channel), at(base, channel), at(base + 1, channel),
                                   at(base + 2, channel), t);
    }
  }
  return out;
}

}  // namespace glimmora
