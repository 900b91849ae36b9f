#include "engine/audio/AudioStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Files.h"
#include "engine/core/Log.h"

namespace glimmora::audiotest {
namespace {

// A 0.25 s, 440 Hz sine at half amplitude, mono at 44.1 kHz: streaming it runs the channel and
// rate conversion as well as the decoder.
std::vector<std::uint8_t> ToneBytes() {
  std::optional<std::vector<std::uint8_t>> bytes = ReadFile(std::filesystem::path(GLIMMORA_AUDIO_TEST_DATA) / "tone440.ogg");
  return bytes ? *bytes : std::vector<std::uint8_t>{};
}

// The engine's output for `frames` frames, rendered in device-sized buffers.
std::vector<float> Render(AudioEngine& engine, int frames) {
  constexpr int kDeviceFrames = 1024;
  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  for (int done = 0; done < frames; done += kDeviceFrames) {
    const int count = std::min(kDeviceFrames, frames - done);
    engine.Render(std::span<float>(out).subspan(static_cast<std::size_t>(done) * 2, static_cast<std::size_t>(count) * 2));
  }
  return out;
}

// Played as it decodes and looped over several passes (more than the ring holds), the stream
// gives exactly the samples of the clip decoded whole, pass after pass with no gap at the seam.
TEST(AudioStream, LoopsTheSamplesOfTheWholeDecodedClipSeamlessly) {
  const std::vector<std::uint8_t> bytes = ToneBytes();
  auto whole = AudioClip::Decode(bytes, "tone440.ogg");
  auto streamed = AudioClip::Stream(bytes, "tone440.ogg");
  ASSERT_TRUE(whole && streamed);
  ASSERT_TRUE(streamed->Streamed());
  ASSERT_EQ(streamed->Frames(), whole->Frames());

  AudioEngine engine;
  AudioSource source(engine);
  source.SetClip(streamed);
  source.SetLoop(true);
  source.Play();
  const int frames = 3 * AudioStream::kRingFrames;
  const std::vector<float> out = Render(engine, frames);
  const float* expected = whole->Samples();
  for (int i = 0; i < frames * 2; ++i) {
    ASSERT_EQ(out[static_cast<std::size_t>(i)], expected[i % (whole->Frames() * 2)]) << "frame " << i / 2;
  }
  EXPECT_TRUE(source.IsPlaying());
}

// Without looping, the source's voice and a one-shot each play the clip once, then fall silent.
TEST(AudioStream, PlaysOnceWithoutLooping) {
  auto streamed = AudioClip::Stream(ToneBytes(), "tone440.ogg");
  ASSERT_NE(streamed, nullptr);
  AudioEngine engine;
  AudioSource own(engine);
  AudioSource effects(engine);
  own.SetClip(streamed);
  own.Play();
  effects.PlayOneShot(streamed);
  const std::int64_t length = streamed->Frames();
  const std::vector<float> out = Render(engine, static_cast<int>(length) * 3);
  float peak = 0;
  for (std::int64_t i = 0; i < length * 2; ++i) peak = std::max(peak, std::abs(out[static_cast<std::size_t>(i)]));
  EXPECT_GT(peak, 0.5f);  // both voices sound together
  for (std::size_t i = static_cast<std::size_t>(length) * 2; i < out.size(); ++i) ASSERT_EQ(out[i], 0.0f) << i / 2;
  EXPECT_FALSE(own.IsPlaying());
}

// A streamed clip holds its compressed bytes, not its samples; each voice adds only its ring,
// however long the clip.
TEST(AudioStream, HoldsTheCompressedBytesAndABoundedRing) {
  const std::vector<std::uint8_t> bytes = ToneBytes();
  auto streamed = AudioClip::Stream(bytes, "tone440.ogg");
  ASSERT_NE(streamed, nullptr);
  EXPECT_EQ(streamed->HeldBytes(), bytes.size());
  EXPECT_LT(streamed->HeldBytes() * 4, static_cast<std::size_t>(streamed->Frames()) * 2 * sizeof(float));
  EXPECT_EQ(AudioClip::Decode(bytes, "tone440.ogg")->HeldBytes(), static_cast<std::size_t>(streamed->Frames()) * 2 * sizeof(float));
  static_assert(AudioStream::kRingFrames * 2 * sizeof(float) <= 256 * 1024);
}

struct BadStream {
  const char* name;
  std::vector<std::uint8_t> bytes;
  const char* reason;
};

class BadStreams : public ::testing::TestWithParam<BadStream> {};

TEST_P(BadStreams, AreNoneWithOneErrorLine) {
  LogCapture log;
  EXPECT_EQ(AudioClip::Stream(GetParam().bytes, "bad.ogg"), nullptr);
  ASSERT_EQ(log.CountErrors(), 1);
  EXPECT_TRUE(log.Contains(std::string("bad.ogg: ") + GetParam().reason)) << log.Errors()[0];
}

INSTANTIATE_TEST_SUITE_P(
    All, BadStreams,
    ::testing::Values(BadStream{"empty", {}, "not an Ogg Vorbis file"},
                      BadStream{"wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0}, "not an Ogg Vorbis file"},
                      BadStream{"corrupt", {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0}, "not an Ogg Vorbis stream"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glimmora::audiotest
