#include "tools/synth/voice/VoiceClip.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/dsp/StateVariableFilter.h"
#include "tools/synth/dsp/StereoBuffer.h"

namespace glimmora::synth {
namespace {

constexpr int kDecimation = kSynthRate / kVoiceRate;
static_assert(kDecimation * kVoiceRate == kSynthRate);
constexpr float kHighPassHz = 70.0f;  // rumble a phone speaker cannot play
constexpr float kEdgeFade = 0.004f;   // seconds faded at each end

}  // namespace

float VoiceSeconds(std::string_view line) {
  // Characters as the game counts them: code points, so every byte but UTF-8 continuations.
  const auto characters = std::count_if(line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  return kTypingSecondsPerLetter * static_cast<float>(characters) + kVoiceAfterTyping;
}

std::vector<float> RenderVoiceClip(const Voice& voice, std::string_view line, std::uint32_t seed) {
  const std::vector<float> full = RenderBabble(voice, line, VoiceSeconds(line), seed);
  // Fourth-order Butterworth low-pass below the new Nyquist, then every kDecimation-th sample.
  StateVariableFilter lowA(FilterType::LowPass), lowB(FilterType::LowPass), highPass(FilterType::HighPass);
  const float cutoff = 0.42f * kVoiceRate;
  lowA.Tune(cutoff, 0.5412f);
  lowB.Tune(cutoff, 1.3066f);
  highPass.Tune(kHighPassHz, 0.707f);
  std::vector<float> clip;
  clip.reserve(full.size() / kDecimation + 1);
  for (std::size_t i = 0; i < full.size(); ++i) {
    const float filtered = highPass.Process(lowB.Process(lowA.Process(full[i])));
    if (i % kDecimation == 0) clip.push_back(filtered);
  }
  const std::size_t fade = std::min(clip.size() / 2, static_cast<std::size_t>(kEdgeFade * kVoiceRate));
  for (std::size_t i = 0; i < fade; ++i) {
    const float gain = static_cast<float>(i) / static_cast<float>(fade);
    clip[i] *= gain;
    clip[clip.size() - 1 - i] *= gain;
  }
  float peak = 0.0f;
  for (float sample : clip) peak = std::max(peak, std::abs(sample));
  if (peak > 0.0f) {
    const float gain = DbToGain(kVoicePeakDb) / peak;
    for (float& sample : clip) sample *= gain;
  }
  return clip;
}

}  // namespace glimmora::synth
