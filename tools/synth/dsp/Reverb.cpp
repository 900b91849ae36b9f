/*
 * Sends a mono mix of the input through two banks of delay lines and adds the result to the
 * output. The constructor sizes the lines for our rate; their contents carry over between calls,
 * so one Reverb serves one continuous signal.
 */
#include "tools/synth/dsp/Reverb.h"

namespace glimmora::synth {
namespace {

// Delay lengths in samples at 44.1 kHz, mutually prime so the echoes do not pile up; scaled to
// our rate below.
constexpr int kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassLengths[] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr float kInputGain = 0.015f;

// Rounds to the nearest sample: 1116 becomes 1214.7 at 48 kHz, so 1215.
std::size_t Scaled(int samplesAt44k) {
  return static_cast<std::size_t>(samplesAt44k * (kSynthRate / 44100.0) + 0.5);
}

}  // namespace

float Reverb::Comb::Process(float input, float feedback, float damp) {
  const float delayed = line[at];
  low = delayed * (1.0f - damp) + low * damp;
  // The old sample was read before this overwrites it, so the delay equals the line's whole
  // length.
  line[at] = input + low * feedback;
  if (++at == line.size()) at = 0;
  return delayed;
}

float Reverb::Allpass::Process(float input) {
  constexpr float kFeedback = 0.5f;
  const float delayed = line[at];
  line[at] = input + delayed * kFeedback;
  if (++at == line.size()) at = 0;
  return delayed - input;
}

float Reverb::Channel::Process(float input, float feedback, float damp) {
  float sum = 0.0f;
  for (Comb& comb : combs) sum += comb.Process(input, feedback, damp);
  for (Allpass& allpass : allpasses) sum = allpass.Process(sum);
  return sum;
}

Reverb::Reverb(const ReverbSettings& settings) : settings(settings) {
  for (int length : kCombLengths) {
    left.combs.push_back({.line = std::vector<float>(Scaled(length), 0.0f)});
    right.combs.push_back({.line = std::vector<float>(Scaled(length + kStereoSpread), 0.0f)});
  }
  for (int length : kAllpassLengths) {
    left.allpasses.push_back({.line = std::vector<float>(Scaled(length), 0.0f)});
    right.allpasses.push_back({.line = std::vector<float>(Scaled(length + kStereoSpread), 0.0f)});
  }
}

void Reverb::Process(const StereoBuffer& input, StereoBuffer& output) {
  // Room 0..1 gives 0.7..0.98; staying below 1 lets the tail die away.
  const float feedback = 0.7f + 0.28f * settings.room;
  const float damp = 0.4f * settings.damp;
  // Width 1 gives 1 and 0, so the channels stay apart; width 0 gives 0.5 and 0.5, the same sum on
  // both sides.
  const float direct = 0.5f + 0.5f * settings.width;
  const float crossed = 0.5f - 0.5f * settings.width;
  for (std::size_t i = 0; i < input.Frames(); ++i) {
    const float mono = (input.left[i] + input.right[i]) * kInputGain;
    const float wetLeft = left.Process(mono, feedback, damp);
    const float wetRight = right.Process(mono, feedback, damp);
    output.left[i] += wetLeft * direct + wetRight * crossed;
    output.right[i] += wetRight * direct + wetLeft * crossed;
  }
}

}  // namespace glimmora::synth
