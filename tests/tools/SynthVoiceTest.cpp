/*
 * Renders spoken lines and judges the samples much as a listener would: levels in short windows
 * show where sound starts and stops, and autocorrelation gives the pitch. The measured figures are
 * compared with the line's text and with the speaker's own voice settings. A last test sends a
 * clip through the mono codec and back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/synth/song/VorbisCodec.h"
#include "tools/synth/voice/SpeakerVoices.h"
#include "tools/synth/voice/VoiceClip.h"

namespace glimmora::synth {
namespace {

// Root mean square of each 10 ms window.
std::vector<float> WindowLevels(const std::vector<float>& clip) {
  constexpr std::size_t kWindow = kVoiceRate / 100;
  std::vector<float> levels;
  // A remainder shorter than 10 ms is dropped, and a clip shorter than that gives no levels.
  for (std::size_t at = 0; at + kWindow <= clip.size(); at += kWindow) {
    double sum = 0.0;
    for (std::size_t i = at; i < at + kWindow; ++i) sum += double(clip[i]) * clip[i];
    levels.push_back(static_cast<float>(std::sqrt(sum / kWindow)));
  }
  return levels;
}

// Stretches of sound between silences: the syllables a listener hears.
int SoundBursts(const std::vector<float>& clip) {
  const std::vector<float> levels = WindowLevels(clip);
  // Needs at least one window: the maximum of an empty list cannot be read.
  const float loudest = *std::max_element(levels.begin(), levels.end());
  int bursts = 0;
  bool sounding = false;
  for (float level : levels) {
    // Two thresholds keep a wavering syllable whole: relative to the loudest window, levels of 0,
    // 0.2, 0.05, 1, 0.01 count as one burst, since 0.05 is not yet below 0.03.
    if (!sounding && level > 0.15f * loudest) ++bursts, sounding = true;
    if (sounding && level < 0.03f * loudest) sounding = false;
  }
  return bursts;
}

// The pitch of the loudest 40 ms, by autocorrelation between 70 and 500 Hz.
float PitchOfLoudest(const std::vector<float>& clip) {
  constexpr std::size_t kWindow = kVoiceRate / 25;
  std::size_t best = 0;
  double bestEnergy = 0.0;
  for (std::size_t at = 0; at + kWindow <= clip.size(); at += kWindow / 4) {
    double energy = 0.0;
    for (std::size_t i = at; i < at + kWindow; ++i) energy += double(clip[i]) * clip[i];
    if (energy > bestEnergy) bestEnergy = energy, best = at;
  }
  std::size_t bestLag = 0;
  double bestCorrelation = 0.0;
  // The second condition keeps i + lag inside the clip when the loudest window lies near its end.
  for (std::size_t lag = kVoiceRate / 500; lag <= kVoiceRate / 70 && best + kWindow + lag <= clip.size(); ++lag) {
    double correlation = 0.0;
    for (std::size_t i = best; i < best + kWindow; ++i) correlation += double(clip[i]) * clip[i + lag];
    if (correlation > bestCorrelation) bestCorrelation = correlation, bestLag = lag;
  }
  // When no lag has a positive correlation, as in silence, the answer is 0 instead of a division
  // by zero.
  return bestLag == 0 ? 0.0f : static_cast<float>(kVoiceRate) / bestLag;
}

TEST(VoiceClip, LastsOneSecondLongerThanTheLineTypes) {
  // The space counts too: 11 characters give 0.55 + 1 = 1.55 s.
  EXPECT_FLOAT_EQ(VoiceSeconds("Hello there"), 0.05f * 11 + 1.0f);
  // Six bytes but five characters, so 1.25 s and not 1.3 s.
  EXPECT_FLOAT_EQ(VoiceSeconds("Caf\xC3\xA9!"), 0.05f * 5 + 1.0f);  // é is one letter
  const std::vector<float> clip = RenderVoiceClip(*VoiceOf("Lucy"), "Hello there", 1);
  EXPECT_NEAR(static_cast<float>(clip.size()) / kVoiceRate, VoiceSeconds("Hello there"), 0.001f);
}

// `words` is also the number of syllables expected: "sleepyhead", "everyone" and "H-hello" count
// as one each, and so does "Shh", which has no vowel.
struct SpokenCase {
  const char* speaker;
  const char* line;
  int words;
};

class SpokenLines : public ::testing::TestWithParam<SpokenCase> {};

// One syllable per word, at a gentle level, from silence back to silence, and no click: sound
// never leaps out of silence within 10 ms (syllables swell in over tens of milliseconds).
TEST_P(SpokenLines, OneSyllablePerWordGentleAndWithoutClicks) {
  const auto& [speaker, line, words] = GetParam();
  const std::vector<float> clip = RenderVoiceClip(*VoiceOf(speaker), line, 7);
  // The same count is taken from the text and from the sound; the second needs the gaps between
  // syllables to fall below 3% of the loudest window.
  EXPECT_EQ(SyllablesOf(line), words);
  EXPECT_EQ(SoundBursts(clip), words);
  // Compared by magnitude, since the peak may be a negative sample.
  const float peak = std::abs(*std::max_element(clip.begin(), clip.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
  EXPECT_NEAR(peak, DbToGain(kVoicePeakDb), 0.001f);
  EXPECT_LT(std::abs(clip.front()), 1e-4f);
  EXPECT_LT(std::abs(clip.back()), 1e-3f);
  const std::vector<float> levels = WindowLevels(clip);
  const float loudest = *std::max_element(levels.begin(), levels.end());
  for (std::size_t i = 1; i < levels.size(); ++i) {
    // A window below 1% of the loudest counts as silence, and the one after it must stay under
    // half the loudest level.
    if (levels[i - 1] < 0.01f * loudest) {
      EXPECT_LT(levels[i], 0.5f * loudest) << "at " << i * 10 << " ms";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Speakers, SpokenLines,
                         ::testing::Values(SpokenCase{"Lucy", "Wake up, sleepyhead! It's our first day of school!", 9},
                                           SpokenCase{"FezEdward", "Walk like the runway was built for you.", 8},
                                           SpokenCase{"Nana", "H-hello, everyone. Do I look... all right?", 7},
                                           SpokenCase{"Vivian", "Win against me? Cute. Let's begin.", 6},
                                           SpokenCase{"Kate", "Shh.", 1}),
                         [](const ::testing::TestParamInfo<SpokenCase>& info) { return std::string(info.param.speaker); });

// Each speaker has a voice of her own: the designer speaks low, shy Nana high.
TEST(SpeakerVoices, EverySpeakerHasAVoiceAtItsOwnPitch) {
  for (const char* speaker : {"Player", "FezEdward", "Lucy", "Kate", "Leila", "Nana", "Singer", "Cela", "Annet", "Vivian",
                              "StoreKeeper"}) {
    EXPECT_TRUE(VoiceOf(speaker).has_value()) << speaker;
  }
  // An unknown name gives no voice rather than a default one.
  EXPECT_FALSE(VoiceOf("Narrator").has_value());
  const std::string line = "Aaa ooo aaa.";
  const float low = PitchOfLoudest(RenderVoiceClip(*VoiceOf("FezEdward"), line, 3));
  const float high = PitchOfLoudest(RenderVoiceClip(*VoiceOf("Nana"), line, 3));
  // Each voice is measured against its own pitchHz, with a quarter either way allowed for.
  EXPECT_NEAR(low, VoiceOf("FezEdward")->pitchHz, 0.25f * VoiceOf("FezEdward")->pitchHz);
  EXPECT_NEAR(high, VoiceOf("Nana")->pitchHz, 0.25f * VoiceOf("Nana")->pitchHz);
}

// The clip survives Vorbis coding as mono at the voice rate, its length kept.
TEST(VoiceClip, EncodesToMonoVorbisAndBack) {
  const std::vector<float> clip = RenderVoiceClip(*VoiceOf("Cela"), "Welcome! Towels are by the door.", 5);
  const auto bytes = EncodeVorbisMono(clip, kVoiceRate, kVoiceQuality, 42);
  ASSERT_TRUE(bytes.has_value());
  const auto decoded = DecodeVorbisMono(*bytes, kVoiceRate);
  ASSERT_TRUE(decoded.has_value());
  // The sample count must match exactly, though Vorbis codes in blocks.
  EXPECT_EQ(decoded->size(), clip.size());
  EXPECT_FALSE(DecodeVorbis(*bytes).has_value());  // not the stereo music format
}

}  // namespace
}  // namespace glimmora::synth
