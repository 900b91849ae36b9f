/*
 * Synthesises drum hits as mono sample buffers. RenderDrum picks a recipe by voice, scales the
 * result by velocity and softens its start; DrumVoiceNamed supplies the voice from a score's name.
 * Kick and toms share SweptSine, both hats and the crash share Cymbal with different settings, and
 * the others fill their own buffer. Each recipe fixes its own length and shapes its sources with
 * exponential decays.
 */
#include "tools/synth/dsp/Drums.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "tools/synth/dsp/Noise.h"
#include "tools/synth/dsp/Oscillator.h"
#include "tools/synth/dsp/StateVariableFilter.h"
#include "tools/synth/dsp/StereoBuffer.h"

namespace glimmora::synth {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kDt = 1.0f / kSynthRate;

std::size_t FramesOf(float seconds) { return static_cast<std::size_t>(seconds * kSynthRate); }

// Every hit fades in over half a millisecond, so a hit on the very first sample of a loop
// starts from silence like everything else.
void SoftenOnset(std::vector<float>& hit) {
  const std::size_t ramp = std::min(hit.size(), FramesOf(0.0005f));
  for (std::size_t i = 0; i < ramp; ++i) hit[i] *= static_cast<float>(i) / ramp;
}

// A sine whose pitch falls from `start` × `base` to `base` with time constant `fall`, decaying
// with time constant `decay`.
std::vector<float> SweptSine(float base, float start, float fall, float decay, float seconds) {
  std::vector<float> out(FramesOf(seconds));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = i * kDt;
    // The kick starts at 50 × 3.4 = 170 Hz and is at about 94 Hz after one fall time of 0.03 s.
    const float frequency = base * (1.0f + (start - 1.0f) * std::exp(-t / fall));
    out[i] = std::sin(kTwoPi * static_cast<float>(phase)) * std::exp(-t / decay);
    // Summing the phase step by step keeps the wave continuous while the frequency moves; sin(2π ·
    // f · t) with a changing f would give a wrong pitch. It counts cycles, wrapped below 1 so that
    // it stays precise as a float.
    phase = std::fmod(phase + frequency * kDt, 1.0);
  }
  return out;
}

// Six detuned squares: the clangy partials of a cymbal or hat, before filtering.
float Metal(double t) {
  // Lifted, the squares run from about 349 to 1360 Hz, well below the cutoffs Cymbal is given
  // (4000 and 7000 Hz), so mostly their upper harmonics are heard.
  constexpr double kPartials[] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
  constexpr double kLift = 1.7;  // brighter than the classic cluster, for small speakers
  float sum = 0.0f;
  for (double partial : kPartials) {
    const double phase = std::fmod(t * partial * kLift, 1.0);
    sum += phase < 0.5 ? 1.0f : -1.0f;
  }
  return sum / 6.0f;
}

// noiseMix crossfades the two sources, so 0.3 means 70% Metal. The band pass sits at 1.4 times the
// cutoff, 9800 Hz for the hats, which differ only in decay and length.
std::vector<float> Cymbal(std::uint32_t seed, float cutoff, float decay, float seconds, float noiseMix) {
  std::vector<float> out(FramesOf(seconds));
  Noise noise(seed);
  StateVariableFilter highPass(FilterType::HighPass), band(FilterType::BandPass);
  highPass.Tune(cutoff, 0.7f);
  band.Tune(cutoff * 1.4f, 0.5f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = i * kDt;
    const float raw = (1.0f - noiseMix) * Metal(t) + noiseMix * noise.Next();
    out[i] = band.Process(highPass.Process(raw)) * std::exp(-t / decay);
  }
  return out;
}

// The tanh is applied to the sine alone; the click, fading with a 4 ms time constant, is added
// without being flattened.
std::vector<float> Kick(std::uint32_t seed) {
  std::vector<float> out = SweptSine(50.0f, 3.4f, 0.03f, 0.16f, 0.5f);
  Noise noise(seed);
  StateVariableFilter click(FilterType::BandPass);
  click.Tune(3000.0f, 0.8f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = i * kDt;
    // A little grit gives the kick some body on phone speakers that cannot play 50 Hz.
    out[i] = std::tanh(1.8f * out[i]) + 0.35f * click.Process(noise.Next()) * std::exp(-t / 0.004f);
  }
  return out;
}

std::vector<float> Snare(std::uint32_t seed) {
  std::vector<float> out(FramesOf(0.35f));
  Noise noise(seed);
  StateVariableFilter highPass(FilterType::HighPass), body(FilterType::BandPass);
  highPass.Tune(1800.0f, 0.7f);
  body.Tune(5000.0f, 0.4f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = i * kDt;
    const float tone = (std::sin(kTwoPi * 185.0f * t) + 0.5f * std::sin(kTwoPi * 330.0f * t)) * std::exp(-t / 0.05f);
    const float rattle = body.Process(highPass.Process(noise.Next())) * std::exp(-t / 0.11f);
    out[i] = 0.5f * tone + 1.1f * rattle;
  }
  return out;
}

std::vector<float> Clap(std::uint32_t seed) {
  std::vector<float> out(FramesOf(0.4f));
  Noise noise(seed);
  StateVariableFilter band(FilterType::BandPass);
  band.Tune(1200.0f, 1.1f);
  constexpr float kBursts[] = {0.0f, 0.011f, 0.022f};
  constexpr float kTail = 0.031f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = i * kDt;
    float level = t >= kTail ? std::exp(-(t - kTail) / 0.1f) : 0.0f;
    // Taking the largest envelope instead of the sum keeps the level at 1 or below. At 0.011 s the
    // first burst is down to about 0.06 when the second lifts the level back to 1, which separates
    // the claps; from 0.031 s the slower tail takes over.
    for (float burst : kBursts) {
      if (t >= burst) level = std::max(level, std::exp(-(t - burst) / 0.004f));
    }
    out[i] = 1.6f * band.Process(noise.Next()) * level;
  }
  return out;
}

std::vector<float> Shaker(std::uint32_t seed) {
  std::vector<float> out(FramesOf(0.15f));
  Noise noise(seed);
  StateVariableFilter band(FilterType::BandPass);
  band.Tune(6500.0f, 1.2f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = i * kDt;
    // The 8 ms rise gives a soft swish instead of a click: the level is about 0.45 at 4 ms, peaks
    // near 0.82 at 8 ms, then decays.
    const float level = std::min(1.0f, t / 0.008f) * std::exp(-t / 0.04f);
    out[i] = band.Process(noise.Next()) * level;
  }
  return out;
}

// pitch is where the sweep settles: the low tom starts at 95 × 1.6 = 152 Hz. The noise band is
// tuned to six times the pitch, so the attack moves with the note.
std::vector<float> Tom(std::uint32_t seed, float pitch) {
  std::vector<float> out = SweptSine(pitch, 1.6f, 0.05f, 0.2f, 0.6f);
  Noise noise(seed);
  StateVariableFilter band(FilterType::BandPass);
  band.Tune(pitch * 6.0f, 0.7f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = i * kDt;
    out[i] = std::tanh(1.5f * out[i]) + 0.2f * band.Process(noise.Next()) * std::exp(-t / 0.01f);
  }
  return out;
}

// A hollow wooden knock.
std::vector<float> Rim() {
  std::vector<float> out(FramesOf(0.1f));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = i * kDt;
    out[i] = std::sin(kTwoPi * 1250.0f * t) * std::exp(-t / 0.018f) +
             0.4f * std::sin(kTwoPi * 2650.0f * t) * std::exp(-t / 0.008f);
  }
  return out;
}

}  // namespace

std::optional<DrumVoice> DrumVoiceNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, DrumVoice> kNames[] = {
      {"kick", DrumVoice::Kick},     {"snare", DrumVoice::Snare},   {"clap", DrumVoice::Clap},
      {"hat", DrumVoice::Hat},       {"openhat", DrumVoice::OpenHat}, {"shaker", DrumVoice::Shaker},
      {"crash", DrumVoice::Crash},   {"tomlo", DrumVoice::TomLow},  {"tommid", DrumVoice::TomMid},
      {"tomhi", DrumVoice::TomHigh}, {"rim", DrumVoice::Rim}};
  for (const auto& [voiceName, voice] : kNames) {
    if (voiceName == name) return voice;
  }
  return std::nullopt;
}

std::vector<float> RenderDrum(DrumVoice voice, float velocity, std::uint32_t seed) {
  std::vector<float> hit;
  switch (voice) {
    case DrumVoice::Kick: hit = Kick(seed); break;
    case DrumVoice::Snare: hit = Snare(seed); break;
    case DrumVoice::Clap: hit = Clap(seed); break;
    case DrumVoice::Hat: hit = Cymbal(seed, 7000.0f, 0.035f, 0.15f, 0.3f); break;
    case DrumVoice::OpenHat: hit = Cymbal(seed, 7000.0f, 0.2f, 0.7f, 0.3f); break;
    case DrumVoice::Shaker: hit = Shaker(seed); break;
    case DrumVoice::Crash: hit = Cymbal(seed, 4000.0f, 0.8f, 2.5f, 0.6f); break;
    case DrumVoice::TomLow: hit = Tom(seed, 95.0f); break;
    case DrumVoice::TomMid: hit = Tom(seed, 135.0f); break;
    case DrumVoice::TomHigh: hit = Tom(seed, 185.0f); break;
    case DrumVoice::Rim: hit = Rim(); break;
  }
  // Velocity is applied after the recipes, so it changes loudness only: the tanh in kick and toms
  // sees the same signal for a soft hit as for a hard one.
  for (float& sample : hit) sample *= velocity;
  SoftenOnset(hit);
  return hit;
}

}  // namespace glimmora::synth
