#pragma once
// A rendered sound: two channels of float samples at kSynthRate, kept apart (not interleaved)
// because every stage of the synthesizer and the encoder work one channel at a time.
#include <cmath>
#include <cstddef>
#include <vector>

namespace glimmora::synth {

inline constexpr int kSynthRate = 48000;

struct StereoBuffer {
  std::vector<float> left;
  std::vector<float> right;

  StereoBuffer() = default;
  explicit StereoBuffer(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}

  std::size_t Frames() const { return left.size(); }
  void Resize(std::size_t frames) {
    left.resize(frames, 0.0f);
    right.resize(frames, 0.0f);
  }
};

// Largest sample magnitude of either channel.
float PeakOf(const StereoBuffer& audio);
// Root mean square over both channels.
float RmsOf(const StereoBuffer& audio);
void Scale(StereoBuffer& audio, float gain);
// Scales so the peak becomes `peak`; a silent buffer stays silent.
void NormalisePeak(StereoBuffer& audio, float peak);

inline float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }
inline float GainToDb(float gain) { return gain > 0.0f ? 20.0f * std::log10(gain) : -200.0f; }

}  // namespace glimmora::synth
