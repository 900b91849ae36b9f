#pragma once
// A melodic instrument: what a score's `instrument` block sets, and the rendering of one note.
#include <cstdint>
#include <vector>

#include "tools/synth/dsp/Envelope.h"
#include "tools/synth/dsp/Oscillator.h"
#include "tools/synth/dsp/StateVariableFilter.h"

namespace glimmora::synth {

struct Instrument {
  Wave wave = Wave::Sine;
  float pulseWidth = 0.5f;   // square only
  int unison = 1;            // detuned copies of the oscillator
  float unisonCents = 0.0f;  // spread between the lowest and the highest copy

  // Two-operator FM (sine carrier only): a sine modulator at `fmRatio` × the note's frequency
  // whose index falls from `fmIndex` to `fmSustain` with time constant `fmDecay` seconds.
  float fmRatio = 0.0f;  // 0: no FM
  float fmIndex = 0.0f;
  float fmDecay = 0.0f;  // 0: the index stays at fmIndex
  float fmSustain = 0.0f;

  // Plucked string (Karplus–Strong): seconds for the string to fall by 60 dB, and how bright
  // the pluck is (0..1).
  float pluckRing = 1.0f;
  float pluckBrightness = 0.7f;

  Adsr env{};

  FilterType filter = FilterType::None;
  float cutoff = 20000.0f;  // Hz, for a note at middle C when key-tracked
  float resonance = 0.707f;
  float keyTrack = 0.0f;           // 0: fixed cutoff; 1: cutoff follows the note's pitch
  float filterEnvOctaves = 0.0f;   // how far the filter envelope opens the cutoff
  Adsr filterEnv{.attack = 0.001f, .decay = 0.2f, .sustain = 0.0f, .release = 0.1f};

  float vibratoRate = 0.0f;   // Hz
  float vibratoDepth = 0.0f;  // semitones
  float vibratoDelay = 0.0f;  // seconds before it fades in

  // Pitch glide at the start of each note: from `sweepFrom` to `sweepTo` semitones (linear in
  // pitch) over `sweepTime` seconds, then held at `sweepTo`.
  float sweepFrom = 0.0f;
  float sweepTo = 0.0f;
  float sweepTime = 0.0f;

  float drive = 0.0f;  // tanh saturation; 0 is clean
  float strum = 0.0f;  // seconds between the notes of a chord, lowest written first

  // Mixing: linear gain, pan -1 (left) .. 1 (right), and what goes to the reverb and the echo.
  float gain = 1.0f;
  float pan = 0.0f;
  float reverbSend = 0.0f;
  float echoSend = 0.0f;
};

// One note, mono: `midi` pitch (69 is A 440 Hz; fractions are fine), `velocity` 0..1, the key
// held `gate` seconds; the result runs until the release has ended. `seed` picks its noise and
// starting phases.
std::vector<float> RenderNote(const Instrument& instrument, float midi, float velocity, float gate, std::uint32_t seed);

}  // namespace glimmora::synth
