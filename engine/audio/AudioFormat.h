#pragma once
// The one sample format inside the engine (interleaved stereo float at 48 kHz) and the decibel
// scale of the mixer: 0 dB is a gain of 1, -80 dB and below is silence, +20 dB is the ceiling.
#include <algorithm>
#include <cmath>

namespace glimmora {

inline constexpr int kAudioSampleRate = 48000;
inline constexpr int kAudioChannels = 2;
inline constexpr float kSilenceDb = -80.0f;
inline constexpr float kMaxDb = 20.0f;

// Linear gain of a level in dB; NaN counts as silence.
inline float DbToGain(float db) {
  if (!(db > kSilenceDb)) return 0.0f;
  return std::pow(10.0f, std::min(db, kMaxDb) / 20.0f);
}

// Level in dB of a linear gain, never below kSilenceDb.
inline float GainToDb(float gain) {
  if (!(gain > 0.0f)) return kSilenceDb;
  return std::max(kSilenceDb, 20.0f * std::log10(gain));
}

}  // namespace glimmora
