#include "tools/synth/dsp/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "tools/synth/dsp/Noise.h"
#include "tools/synth/dsp/StereoBuffer.h"

namespace glimmora::synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr float kMiddleC = 261.63f;
constexpr int kFilterRetuneFrames = 16;  // the cutoff is recomputed this often
// FM sidebands of notes above this would reach past the top of the audio band and fold back as
// harsh tones, so the index of higher notes is scaled down in proportion.
constexpr float kFmFullIndexUpTo = 2093.0f;  // C7

float MidiToHz(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

// Pitch offset in semitones at `t`: the start glide plus the vibrato.
float PitchOffset(const Instrument& instrument, float t) {
  float offset = instrument.sweepTo;
  if (t < instrument.sweepTime) {
    offset = instrument.sweepFrom + (instrument.sweepTo - instrument.sweepFrom) * t / instrument.sweepTime;
  }
  if (instrument.vibratoDepth > 0.0f && t > instrument.vibratoDelay) {
    const float fadeIn = std::min(1.0f, (t - instrument.vibratoDelay) / 0.3f);
    offset += instrument.vibratoDepth * fadeIn * static_cast<float>(std::sin(kTwoPi * instrument.vibratoRate * t));
  }
  return offset;
}

// The plucked string: a noise burst circulating in a delay line one period long, averaged on
// each pass so it loses its treble and fades like a real string.
class PluckedString {
 public:
  PluckedString(const Instrument& instrument, float frequency, Noise& noise) {
    const double period = std::max(2.0, kSynthRate / frequency - 0.5);  // the averaging adds half a sample
    length = static_cast<std::size_t>(period);
    fraction = static_cast<float>(period - length);
    line.resize(length + 2);
    float smoothed = 0.0f;
    for (float& sample : line) {
      smoothed += instrument.pluckBrightness * (noise.Next() - smoothed);
      sample = smoothed;
    }
    loss = std::pow(0.001f, 1.0f / (frequency * std::max(instrument.pluckRing, 0.01f)));
  }

  float Next() {
    const std::size_t size = line.size();
    const float a = line[(at + size - length) % size];
    const float b = line[(at + size - length - 1) % size];
    const float delayed = a + fraction * (b - a);
    const float out = loss * 0.5f * (delayed + previous);
    previous = delayed;
    line[at] = out;
    at = (at + 1) % size;
    return out;
  }

 private:
  std::vector<float> line;
  std::size_t length = 0, at = 0;
  float fraction = 0.0f, loss = 1.0f, previous = 0.0f;
};

}  // namespace

std::vector<float> RenderNote(const Instrument& instrument, float midi, float velocity, float gate, std::uint32_t seed) {
  const float seconds = instrument.env.End(gate);
  std::vector<float> out(static_cast<std::size_t>(seconds * kSynthRate) + 1, 0.0f);
  const float baseHz = MidiToHz(midi);
  Noise noise(seed);

  const int copies = std::max(1, instrument.unison);
  std::vector<double> phases(copies);
  std::vector<float> detune(copies, 1.0f);
  for (int c = 0; c < copies; ++c) {
    // Copies start at scattered phases so they do not reinforce each other on the first cycle.
    phases[c] = copies > 1 ? 0.5 * (noise.Next() + 1.0f) : 0.0;
    const float cents = copies > 1 ? instrument.unisonCents * (float(c) / (copies - 1) - 0.5f) : 0.0f;
    detune[c] = std::exp2(cents / 1200.0f);
  }
  const float copyGain = 1.0f / std::sqrt(static_cast<float>(copies));
  double modulatorPhase = 0.0;
  std::optional<PluckedString> string;
  if (instrument.wave == Wave::Pluck) string.emplace(instrument, baseHz, noise);
  StateVariableFilter filter(instrument.filter);
  const float trackedCutoff = instrument.cutoff * std::pow(baseHz / kMiddleC, instrument.keyTrack);
  const float fmScale = std::min(1.0f, kFmFullIndexUpTo / baseHz);
  const float driveNorm = instrument.drive > 0.0f ? 1.0f / std::tanh(instrument.drive) : 1.0f;

  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kSynthRate;
    const float hz = baseHz * std::exp2(PitchOffset(instrument, t) / 12.0f);
    const double step = hz / kSynthRate;

    float sample = 0.0f;
    if (instrument.wave == Wave::Noise) {
      sample = noise.Next();
    } else if (instrument.wave == Wave::Pluck) {
      sample = string->Next();
    } else if (instrument.fmRatio > 0.0f) {
      const float index = instrument.fmDecay > 0.0f
                              ? instrument.fmSustain + (instrument.fmIndex - instrument.fmSustain) * std::exp(-t / instrument.fmDecay)
                              : instrument.fmIndex;
      const double modulation = fmScale * index * std::sin(kTwoPi * modulatorPhase);
      sample = static_cast<float>(std::sin(kTwoPi * phases[0] + modulation));
      phases[0] = std::fmod(phases[0] + step, 1.0);
      modulatorPhase = std::fmod(modulatorPhase + step * instrument.fmRatio, 1.0);
    } else {
      for (int c = 0; c < copies; ++c) {
        const double copyStep = step * detune[c];
        sample += WaveSample(instrument.wave, phases[c], copyStep, instrument.pulseWidth);
        phases[c] = std::fmod(phases[c] + copyStep, 1.0);
      }
      sample *= copyGain;
    }

    if (instrument.filter != FilterType::None) {
      if (i % kFilterRetuneFrames == 0) {
        const float opening = instrument.filterEnvOctaves * instrument.filterEnv.Level(t, gate);
        filter.Tune(trackedCutoff * std::exp2(opening), instrument.resonance);
      }
      sample = filter.Process(sample);
    }
    if (instrument.drive > 0.0f) sample = std::tanh(instrument.drive * sample) * driveNorm;
    out[i] = sample * instrument.env.Level(t, gate) * velocity;
  }
  return out;
}

}  // namespace glimmora::synth
