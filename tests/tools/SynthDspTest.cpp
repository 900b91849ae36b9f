/*
 * Exercises the synth's building blocks on short signals made in memory, so that expected values
 * can be worked out by hand or measured from the samples. Envelopes are stepped frame by frame,
 * rendered notes are measured by autocorrelation, and loop folding, silence trimming and limiting
 * change buffers in place. The parameterised suites take their cases from tables whose names
 * become the test names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "tools/synth/dsp/Envelope.h"
#include "tools/synth/dsp/Instrument.h"
#include "tools/synth/dsp/Limiter.h"
#include "tools/synth/dsp/LoopFold.h"
#include "tools/synth/dsp/StereoBuffer.h"

namespace glimmora::synth {
namespace {

struct EnvelopeCase {
  const char* name;
  Adsr adsr;
  float gate;
};

class EnvelopeShapes : public ::testing::TestWithParam<EnvelopeCase> {};

// From silence, never a jump, and silent for good once the release is over, wherever the key
// is let go.
TEST_P(EnvelopeShapes, StartAndEndSilentWithoutJumps) {
  const auto& [name, adsr, gate] = GetParam();
  EXPECT_EQ(adsr.Level(0.0f, gate), 0.0f);
  float previous = 0.0f, largestStep = 0.0f, loudest = 0.0f;
  // The ten extra frames carry the scan past the end of the release, so a drop to zero at the very
  // end would count as a step too.
  const int frames = static_cast<int>(adsr.End(gate) * kSynthRate) + 10;
  for (int i = 1; i < frames; ++i) {
    const float level = adsr.Level(static_cast<float>(i) / kSynthRate, gate);
    largestStep = std::max(largestStep, std::abs(level - previous));
    loudest = std::max(loudest, level);
    previous = level;
  }
  EXPECT_LT(largestStep, 0.01f);
  EXPECT_LE(loudest, 1.0f);
  EXPECT_EQ(adsr.Level(adsr.End(gate), gate), 0.0f);
  EXPECT_EQ(adsr.Level(adsr.End(gate) + 1.0f, gate), 0.0f);
}

// The gates let go in different stages: 0.5 s is past attack and decay (0.12 s), 0.04 s is inside
// a 0.1 s attack, 0.05 s lies between 0.01 s and 0.31 s, and the last comes after the decay to a
// zero sustain.
INSTANTIATE_TEST_SUITE_P(
    All, EnvelopeShapes,
    ::testing::Values(EnvelopeCase{"held", {.attack = 0.02f, .decay = 0.1f, .sustain = 0.6f, .release = 0.2f}, 0.5f},
                      EnvelopeCase{"letGoInAttack", {.attack = 0.1f, .decay = 0.1f, .sustain = 0.6f, .release = 0.05f}, 0.04f},
                      EnvelopeCase{"letGoInDecay", {.attack = 0.01f, .decay = 0.3f, .sustain = 0.2f, .release = 0.1f}, 0.05f},
                      EnvelopeCase{"percussive", {.attack = 0.01f, .decay = 0.4f, .sustain = 0.0f, .release = 0.02f}, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Envelope, PeaksAfterTheAttackThenHoldsTheSustain) {
  const Adsr adsr{.attack = 0.02f, .decay = 0.1f, .sustain = 0.6f, .release = 0.2f};
  // With the gate at 1 s these three times come before the release: half of a 0.02 s attack gives
  // 0.5, its end gives 1, and 0.5 s is well past the 0.12 s where the decay ends.
  EXPECT_NEAR(adsr.Level(0.01f, 1.0f), 0.5f, 1e-5f);
  EXPECT_NEAR(adsr.Level(0.02f, 1.0f), 1.0f, 1e-5f);
  EXPECT_NEAR(adsr.Level(0.5f, 1.0f), 0.6f, 1e-5f);
  // Halfway through the release it has fallen more than halfway, as a natural decay does.
  const float halfway = adsr.Level(1.1f, 1.0f);
  EXPECT_GT(halfway, 0.0f);
  // The release starts from 0.6 at 1.0 s and lasts 0.2 s, so a straight line would stand at 0.3
  // here.
  EXPECT_LT(halfway, 0.3f);
}

// The fundamental between 100 Hz and 1 kHz, in Hz: the shortest lag at which the sound
// nearly repeats itself (autocorrelation), so whole multiples of the period do not win.
float PitchOf(const std::vector<float>& sound) {
  // Starting a quarter of the way in skips the attack. About 60 ms from that point are read, so
  // the sound must last at least some 80 ms.
  const std::size_t from = sound.size() / 4, span = kSynthRate / 20;
  constexpr int kShortest = kSynthRate / 1000, kLongest = kSynthRate / 100;
  // One entry more than the longest lag, because the peak test below looks at the right-hand
  // neighbour as well.
  std::vector<double> correlation(kLongest + 2, 0.0);
  for (int lag = kShortest; lag <= kLongest + 1; ++lag) {
    for (std::size_t i = from; i < from + span; ++i) correlation[lag] += double(sound[i]) * sound[i + lag];
  }
  const double best = *std::max_element(correlation.begin() + kShortest, correlation.end());
  for (int lag = kShortest + 1; lag <= kLongest; ++lag) {
    const bool peak = correlation[lag] >= correlation[lag - 1] && correlation[lag] >= correlation[lag + 1];
    // A 440 Hz tone also peaks at the lag of 220 Hz, possibly a little higher, so the first peak
    // within 80% of the best is taken rather than the best itself.
    if (peak && correlation[lag] >= 0.8 * best) return static_cast<float>(kSynthRate) / lag;
  }
  return 0.0f;
}

struct PitchCase {
  const char* name;
  Instrument instrument;
};

class InstrumentPitch : public ::testing::TestWithParam<PitchCase> {};

// Every oscillator, the FM pair and the plucked string sound at the note written.
TEST_P(InstrumentPitch, SoundsTheWrittenNote) {
  Instrument instrument = GetParam().instrument;
  // A flat envelope keeps the level steady while the pitch is measured, whatever the case brought
  // along.
  instrument.env = {.attack = 0.001f, .decay = 0.0f, .sustain = 1.0f, .release = 0.01f};
  const std::vector<float> a4 = RenderNote(instrument, 69.0f, 1.0f, 0.5f, 7);
  // Lags are whole samples, so the result lands near the note rather than on it; 0.5% is 2.2 Hz
  // here, while a semitone is about 26 Hz.
  EXPECT_NEAR(PitchOf(a4), 440.0f, 440.0f * 0.005f);
  const std::vector<float> e5 = RenderNote(instrument, 76.0f, 1.0f, 0.5f, 7);
  EXPECT_NEAR(PitchOf(e5), 659.26f, 659.26f * 0.005f);
}

INSTANTIATE_TEST_SUITE_P(All, InstrumentPitch,
                         ::testing::Values(PitchCase{"sine", {.wave = Wave::Sine}},
                                           PitchCase{"triangle", {.wave = Wave::Triangle}},
                                           PitchCase{"narrowSquare", {.wave = Wave::Square, .pulseWidth = 0.3f}},
                                           PitchCase{"sawUnison", {.wave = Wave::Saw, .unison = 3, .unisonCents = 10.0f}},
                                           PitchCase{"fm", {.wave = Wave::Sine, .fmRatio = 2.0f, .fmIndex = 1.5f}},
                                           PitchCase{"pluck", {.wave = Wave::Pluck, .pluckRing = 2.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Instrument, NoteRunsThroughItsReleaseAndEndsSilent) {
  const Instrument instrument{.wave = Wave::Saw, .env = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f}};
  const std::vector<float> note = RenderNote(instrument, 60.0f, 0.8f, 0.3f, 1);
  // 0.3 s of gate plus 0.2 s of release, and one more frame so that the last sample falls on the
  // end itself.
  EXPECT_EQ(note.size(), static_cast<std::size_t>(0.5f * kSynthRate) + 1);
  EXPECT_EQ(note.front(), 0.0f);
  EXPECT_NEAR(note.back(), 0.0f, 1e-6f);
}

// What rings past the loop's end is added onto its start, wrapping as often as it reaches.
TEST(LoopFold, AddsTheTailOntoTheStartWrappingAround) {
  StereoBuffer audio(10);
  std::iota(audio.left.begin(), audio.left.end(), 1.0f);  // 1 .. 10
  audio.right = audio.left;
  // Frame i lands on i modulo 4, so frames 0, 4 and 8 meet on the first one.
  FoldIntoLoop(audio, 4);
  const std::vector<float> expected{1 + 5 + 9, 2 + 6 + 10, 3 + 7, 4 + 8};
  EXPECT_EQ(audio.left, expected);
  EXPECT_EQ(audio.right, expected);
}

TEST(LoopFold, TrimSilenceCutsAfterTheLastSoundAndFadesToZero) {
  StereoBuffer audio(kSynthRate);
  for (std::size_t i = 0; i < 1000; ++i) audio.left[i] = 0.5f;
  audio.right[1200] = 0.2f;
  audio.right[1300] = 0.0001f;  // below the floor
  TrimSilence(audio, 0.001f, 0.001f);
  // The right channel's 0.2 at frame 1200 is the last sample above the floor in either channel, so
  // 1201 frames stay, although the left falls silent at 1000.
  ASSERT_EQ(audio.Frames(), 1201u);
  EXPECT_EQ(audio.right.back(), 0.0f);
  EXPECT_EQ(audio.left[500], 0.5f);
}

// A loud burst in the middle of a quiet tone.
StereoBuffer BurstInTone(std::size_t frames, std::size_t burstAt) {
  StereoBuffer audio(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    // The left channel peaks at 0.9 outside the burst and 1.8 within it; the right stays at 0.3,
    // so a change in its level comes from the limiter's gain.
    const float tone = 0.3f * std::sin(0.05f * static_cast<float>(i));
    const float burst = i >= burstAt && i < burstAt + 200 ? 2.0f : 1.0f;
    audio.left[i] = tone * burst * 3.0f;
    audio.right[i] = -tone;
  }
  return audio;
}

TEST(Limiter, KeepsPeaksUnderTheCeilingAndLeavesQuietPartsAlone) {
  for (bool circular : {false, true}) {
    StereoBuffer audio = BurstInTone(kSynthRate, kSynthRate / 2);
    const StereoBuffer original = audio;
    Limit(audio, 1.0f, circular);
    EXPECT_LE(PeakOf(audio), 1.0f + 1e-6f) << circular;
    EXPECT_NEAR(audio.right[1000], original.right[1000], 1e-4f) << circular;  // far from the burst
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < audio.Frames(); ++i) largestStep = std::max(largestStep, std::abs(audio.right[i] - audio.right[i - 1]));
    EXPECT_LT(largestStep, 0.02f) << circular;  // the tone's own steps are 0.015
  }
}

// In a loop, a burst on the first frames is already being limited at the loop's end.
TEST(Limiter, LooksAheadAcrossTheLoopPoint) {
  StereoBuffer looped = BurstInTone(kSynthRate, 0);
  StereoBuffer once = looped;
  Limit(looped, 1.0f, true);
  Limit(once, 1.0f, false);
  EXPECT_LE(PeakOf(looped), 1.0f + 1e-6f);
  float loopedEnd = 0.0f, onceEnd = 0.0f;
  // The burst opens the left channel. Played once, nothing after these 50 frames needs limiting;
  // looped, the burst comes next, and the gain shared by both channels must already be falling
  // here.
  for (std::size_t i = looped.Frames() - 50; i < looped.Frames(); ++i) {
    loopedEnd += std::abs(looped.right[i]);
    onceEnd += std::abs(once.right[i]);
  }
  EXPECT_LT(loopedEnd, 0.9f * onceEnd);
}

}  // namespace
}  // namespace glimmora::synth
