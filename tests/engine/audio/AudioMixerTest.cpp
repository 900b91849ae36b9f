#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"

namespace glimmora::audiotest {
namespace {

constexpr int kBlock = AudioRenderer::kBlockFrames;

// A clip holding `left` and `right` on every frame.
std::shared_ptr<const AudioClip> Constant(float left, float right, int frames) {
  std::vector<float> samples;
  for (int i = 0; i < frames; ++i) samples.insert(samples.end(), {left, right});
  return std::make_shared<const AudioClip>("constant", std::move(samples));
}
std::shared_ptr<const AudioClip> Constant(float value, int frames) { return Constant(value, value, frames); }

// Frame i holds (i + 1) / 1000 on both channels, so every position can be recognised.
std::shared_ptr<const AudioClip> Ramp(int frames) {
  std::vector<float> samples;
  for (int i = 0; i < frames; ++i) samples.insert(samples.end(), 2, static_cast<float>(i + 1) / 1000);
  return std::make_shared<const AudioClip>("ramp", std::move(samples));
}

// A headless engine with the game's two groups; no device is opened.
class AudioMixerTest : public ::testing::Test {
 protected:
  AudioMixerTest() {
    mixer.AddGroup("Music");
    mixer.AddGroup("Sound");
  }

  // The next `frames` frames of output, interleaved.
  std::vector<float> Render(int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    engine.Render(out);
    return out;
  }
  // The left channel of the last of the next `frames` frames.
  float LeftAfter(int frames) { return Render(frames)[2 * frames - 2]; }

  AudioEngine engine;
  AudioMixer& mixer = engine.Mixer();
};

TEST_F(AudioMixerTest, SilentWithNothingPlaying) {
  AudioSource idle(engine, "Music");
  for (float sample : Render(3 * kBlock)) ASSERT_EQ(sample, 0.0f);
}

TEST_F(AudioMixerTest, PlayStartsAtOnceAndAClipThatDoesNotLoopEnds) {
  AudioSource source(engine, "Sound");
  source.SetClip(Ramp(100));
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  const std::vector<float> out = Render(150);
  for (int i = 0; i < 100; ++i) ASSERT_FLOAT_EQ(out[2 * i], static_cast<float>(i + 1) / 1000) << i;
  for (int i = 100; i < 150; ++i) ASSERT_EQ(out[2 * i], 0.0f) << i;
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioMixerTest, LoopWrapsUntilStopAndPlayRestartsFromTheStart) {
  AudioSource source(engine, "Music");
  source.SetClip(Ramp(100));
  source.SetLoop(true);
  source.Play();
  const std::vector<float> out = Render(250);
  for (int i = 0; i < 250; ++i) ASSERT_FLOAT_EQ(out[2 * i + 1], static_cast<float>(i % 100 + 1) / 1000) << i;
  EXPECT_TRUE(source.IsPlaying());

  source.Play();
  EXPECT_FLOAT_EQ(Render(1)[0], 0.001f);

  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  for (float sample : Render(kBlock)) ASSERT_EQ(sample, 0.0f);
}

TEST_F(AudioMixerTest, OneShotsOverlapAndSumBesideTheSourcesOwnClip) {
  AudioSource effects(engine, "Sound");
  effects.SetVolume(0.5f);
  effects.SetClip(Constant(0.2f, 2000));
  effects.Play();
  effects.PlayOneShot(Constant(0.4f, 1000));
  effects.PlayOneShot(Constant(0.4f, 500), 0.5f);
  const std::vector<float> out = Render(1500);
  EXPECT_FLOAT_EQ(out[0], 0.5f * (0.2f + 0.4f + 0.2f));
  EXPECT_FLOAT_EQ(out[2 * 700], 0.5f * (0.2f + 0.4f));  // the shorter one-shot is over
  EXPECT_FLOAT_EQ(out[2 * 1200], 0.5f * 0.2f);
  EXPECT_TRUE(effects.IsPlaying());
}

TEST_F(AudioMixerTest, GroupLevelsInDecibels) {
  AudioSource music(engine, "Music");
  music.SetClip(Constant(0.25f, 100));
  music.SetLoop(true);
  music.Play();
  struct Case {
    float db;
    float gain;
  };
  for (const Case& c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{6.0206f, 2}, Case{-80, 0},
                        Case{-120, 0}}) {
    ASSERT_TRUE(mixer.SetFloat("Music", c.db));
    EXPECT_EQ(mixer.GetFloat("Music"), c.db);
    Render(kBlock);  // one block to ramp to the new gain
    EXPECT_NEAR(LeftAfter(kBlock), 0.25f * c.gain, 1e-5f) << c.db << " dB";
  }
  // Nested gains multiply: half of half.
  mixer.SetFloat("Music", -6.0206f);
  mixer.SetFloat("Master", -6.0206f);
  Render(kBlock);
  EXPECT_NEAR(LeftAfter(kBlock), 0.0625f, 1e-5f);
}

TEST_F(AudioMixerTest, AMutedGroupIsSilentWhileOthersPlay) {
  AudioSource music(engine, "Music"), sound(engine, "Sound");
  music.SetClip(Constant(0.3f, 0.0f, 10 * kBlock));
  sound.SetClip(Constant(0.0f, 0.2f, 10 * kBlock));
  music.Play();
  sound.Play();
  mixer.SetFloat("Music", -120);
  const std::vector<float> out = Render(4 * kBlock);
  for (int i = kBlock; i < 4 * kBlock; ++i) {
    ASSERT_EQ(out[2 * i], 0.0f) << i;
    ASSERT_FLOAT_EQ(out[2 * i + 1], 0.2f) << i;
  }
  EXPECT_TRUE(music.IsPlaying());  // muted, not stopped
}

// Two tracks on their own groups, as the game cross-fades its music: one on the left channel,
// one on the right, so each can be heard apart.
class SnapshotTest : public AudioMixerTest {
 protected:
  SnapshotTest() {
    mixer.AddGroup("MusicHome", "Music");
    mixer.AddGroup("MusicGamePlay", "Music");
    mixer.AddSnapshot("snapMain", {{"MusicHome", 0}, {"MusicGamePlay", -80}});
    mixer.AddSnapshot("snapGameplay", {{"MusicHome", -80}, {"MusicGamePlay", 0}});
    mixer.TransitionTo("snapMain", 0);
    home.SetOutputGroup("MusicHome");
    gameplay.SetOutputGroup("MusicGamePlay");
    home.SetClip(Constant(0.4f, 0.0f, 100));
    gameplay.SetClip(Constant(0.0f, 0.4f, 100));
    for (AudioSource* source : {&home, &gameplay}) {
      source->SetLoop(true);
      source->Play();
    }
    Render(kBlock);
  }

  AudioSource home{engine}, gameplay{engine};
};

TEST_F(SnapshotTest, TransitionMovesLinearlyInGainOnTheAudioClock) {
  ASSERT_TRUE(mixer.TransitionTo("snapGameplay", 1.0f));
  // Half a second of audio in uneven pieces: only rendered frames count.
  std::vector<float> out;
  for (int frames : {1, 999, 7000, 16000}) out = Render(frames);
  EXPECT_NEAR(out[out.size() - 2], 0.2f, 1e-4f);
  EXPECT_NEAR(out[out.size() - 1], 0.2f, 1e-4f);
  EXPECT_NEAR(*mixer.GetFloat("MusicHome"), -6.0206f, 0.01f);
  EXPECT_NEAR(*mixer.GetFloat("MusicGamePlay"), -6.0206f, 0.01f);

  out = Render(24000 + kBlock);  // the second half, then a block at the final levels
  EXPECT_EQ(out[out.size() - 2], 0.0f);
  EXPECT_FLOAT_EQ(out[out.size() - 1], 0.4f);
  EXPECT_EQ(mixer.GetFloat("MusicHome"), -80.0f);
  EXPECT_EQ(mixer.GetFloat("MusicGamePlay"), 0.0f);
}

TEST_F(SnapshotTest, ThePlayersVolumeOnAGroupNoSnapshotNamesStays) {
  mixer.SetFloat("Music", -120);
  Render(kBlock);  // the mute fades in over one block
  mixer.TransitionTo("snapGameplay", 0.1f);
  for (float sample : Render(4800 + kBlock)) ASSERT_EQ(sample, 0.0f);
  EXPECT_EQ(mixer.GetFloat("Music"), -120.0f);
}

TEST_F(SnapshotTest, SettingALevelEndsItsTransition) {
  mixer.TransitionTo("snapGameplay", 1.0f);
  Render(4800);
  mixer.SetFloat("MusicHome", 0);
  Render(48000);
  EXPECT_EQ(mixer.GetFloat("MusicHome"), 0.0f);
  EXPECT_FLOAT_EQ(LeftAfter(1), 0.4f);
}

// Loud sums bend smoothly below full scale instead of wrapping or clipping hard; quieter
// mixes (every other test) pass untouched.
TEST_F(AudioMixerTest, LoudMixesStayWithinFullScale) {
  AudioSource effects(engine, "Sound");
  for (int i = 0; i < 4; ++i) effects.PlayOneShot(Constant(0.5f, -0.5f, kBlock));
  effects.PlayOneShot(Constant(0.45f, -0.45f, kBlock));
  const std::vector<float> out = Render(1);
  EXPECT_GT(out[0], 0.99f);
  EXPECT_LE(out[0], 1.0f);
  EXPECT_LT(out[1], -0.99f);
  EXPECT_GE(out[1], -1.0f);
}

TEST_F(AudioMixerTest, AFullVoicePoolGivesUpTheOldestOneShots) {
  AudioSource music(engine, "Music"), effects(engine, "Sound");
  music.SetClip(Constant(0.1f, 0.0f, 10 * kBlock));
  music.Play();
  std::weak_ptr<const AudioClip> first;
  for (int i = 0; i < AudioRenderer::kMaxVoices + 5; ++i) {
    auto clip = Constant(0.0f, 0.01f, 10 * kBlock);
    if (i == 0) first = clip;
    effects.PlayOneShot(clip);
  }
  const std::vector<float> out = Render(1);
  EXPECT_FLOAT_EQ(out[0], 0.1f);                                           // the music keeps its voice
  EXPECT_NEAR(out[1], 0.01f * (AudioRenderer::kMaxVoices - 1), 1e-5f);  // the rest of the pool
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioMixerTest, AClipLivesWhileAVoicePlaysItAndIsLetGoAfter) {
  auto clip = Ramp(100);
  std::weak_ptr<const AudioClip> watch = clip;
  {
    AudioSource looping(engine, "Music");
    looping.SetClip(clip);
    looping.SetLoop(true);
    looping.Play();
    AudioSource once(engine, "Sound");
    once.PlayOneShot(clip);
    clip.reset();
    looping.SetClip(nullptr);
    Render(150);  // the one-shot is over, the loop goes on
    EXPECT_FALSE(watch.expired());
  }
  Render(1);  // the sources are gone: their voices stopped
  EXPECT_TRUE(watch.expired());
}

TEST_F(AudioMixerTest, UnknownNamesAreRefused) {
  LogCapture log;
  EXPECT_FALSE(mixer.SetFloat("Voice", 0));
  EXPECT_EQ(mixer.GetFloat("Voice"), std::nullopt);
  EXPECT_FALSE(mixer.AddGroup("Music"));
  EXPECT_FALSE(mixer.AddGroup("Voice", "Speech"));
  EXPECT_FALSE(mixer.AddSnapshot("quiet", {{"Sound", -10}, {"Speech", -80}}));
  EXPECT_FALSE(mixer.TransitionTo("quiet", 1));
  AudioSource source(engine, "Speech");
  EXPECT_EQ(source.OutputGroup(), "Master");
  EXPECT_EQ(log.CountErrors(), 5);
}

TEST_F(AudioMixerTest, SourcesBeyondTheLimitStaySilent) {
  std::vector<std::unique_ptr<AudioSource>> sources;
  for (int i = 0; i < AudioRenderer::kMaxSources; ++i) sources.push_back(std::make_unique<AudioSource>(engine));
  LogCapture log;
  AudioSource extra(engine);
  EXPECT_EQ(log.CountErrors(), 1);
  extra.SetClip(Constant(0.5f, 100));
  extra.Play();
  extra.PlayOneShot(extra.Clip());
  EXPECT_FALSE(extra.IsPlaying());
  EXPECT_EQ(Render(1)[0], 0.0f);
}

}  // namespace
}  // namespace glimmora::audiotest
