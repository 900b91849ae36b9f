/*
 * Drives the audio manager against a headless engine and checks what comes out of it: mixer levels
 * in decibels, and rendered samples. The fixture writes constant-level clips and a catalogue into
 * a temporary folder, and the first call of Audio() brings up the manager, so stored settings have
 * to be in prefs before it. Music is loaded in the background, so a test calls Settle after asking
 * for a track and before rendering. Rendering moves playback forward, so each OutputAfter or
 * PeakOf goes on from where the last one stopped.
 */
#include "game/home/AudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioFormat.h"
#include "engine/core/Async.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/core/StaticField.h"
#include "game/effects/ClickPanel.h"
#include "tests/engine/audio/WavBytes.h"
#include "tests/testkit/GameTest.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

// Each track holds one constant level, so the output tells which track gets through.
struct Track {
  const char* path;
  float level;
};
constexpr Track kHome{"Audio/home", 0.1f}, kGamePlay{"Audio/gameplay", 0.2f}, kPK{"Audio/pk", 0.3f},
    kChapter1{"Audio/chapter1", 0.4f}, kChapter2{"Audio/chapter2", 0.5f}, kEffect{"Audio/gem", 0.25f},
    kClick{"Audio/click", 0.15f};

// A headless engine and a content folder with a small sound catalogue of constant-level clips.
class AudioManagerTest : public testkit::GameTest {
 protected:
  AudioManagerTest() {
    std::filesystem::create_directories(content / "Audio");
    std::filesystem::create_directories(content / "SO_DATA");
    // The tracks run two seconds (music loops), the effects 0.2 s.
    for (const Track& track : {kHome, kGamePlay, kPK, kChapter1, kChapter2}) WriteClip(track, 2);
    for (const Track& track : {kEffect, kClick}) WriteClip(track, 0.2);
    // Chapters are indexed from 0, so PlayMusicChapter(1) gets Audio/chapter2 and index 5 lies
    // outside the list.
    const std::string catalogue = R"({"soundHome": "Audio/home", "soundGamePlay": "Audio/gameplay",
        "soundChapter": ["Audio/chapter1", "Audio/chapter2"], "soundPK": "Audio/pk",
        "SFX_Gem": "Audio/gem", "SFX_Click": "Audio/click"})";
    WriteFileAtomic(content / "SO_DATA/DataSound.json",
                    {reinterpret_cast<const std::uint8_t*>(catalogue.data()), catalogue.size()});
    host.Attach({}, {.assets = &assets, .audio = &engine});
  }
  // The tree belongs to the base class and would otherwise outlive engine, assets and content,
  // which are members of this one.
  ~AudioManagerTest() override {
    tree.reset();  // the manager's sources go before the engine
  }

  // `seconds` of the track's level, mono.
  void WriteClip(const Track& track, double seconds) {
    // Format tag 3 with 32 bits is IEEE float, so the levels reach the file without rounding to
    // integers.
    const std::vector<float> samples(static_cast<std::size_t>(seconds * kAudioSampleRate), track.level);
    WriteFileAtomic(content / (std::string(track.path) + ".wav"), audiotest::MakeWav({.tag = 3, .bits = 32}, samples));
  }
  AudioManager& Audio() { return *AudioManager::Instance(); }
  // Lets the worker decode the tracks asked for and the manager start them.
  void Settle() {
    WaitForBackgroundJobs();
    driver.Frames(2);
  }
  float Level(const char* group) { return *engine.Mixer().GetFloat(group); }
  // The left sample at the end of `seconds` of output.
  float OutputAfter(float seconds) {
    // The buffer is interleaved, one float per channel and frame, so with two channels the second
    // value from the end is the left one of the last frame.
    std::vector<float> out(static_cast<std::size_t>(seconds * kAudioSampleRate) * kAudioChannels);
    engine.Render(out);
    return out[out.size() - 2];
  }
  // The loudest sample of the next `seconds` of output.
  float PeakOf(float seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kAudioSampleRate) * kAudioChannels);
    engine.Render(out);
    float peak = 0;
    for (float sample : out) peak = std::max(peak, std::fabs(sample));
    return peak;
  }

  testkit::TempDir content;
  AssetLoader assets{{content.Path()}};
  AudioEngine engine;
};

TEST(AudioVolume, DecibelsAreTwentyTimesTheLogOfTheClampedVolume) {
  // Half volume gives 20 × log10(0.5) = -6.0206 dB. Volumes are clamped to the range 0.000001 to
  // 1, so 0 and -1 both give 20 × -6 = -120 dB and 2 gives 0 dB.
  const std::vector<std::pair<float, float>> cases{
      {1, 0}, {0.5f, -6.0206f}, {0.1f, -20}, {0, -120}, {0.000001f, -120}, {1e-9f, -120}, {-1, -120}, {2, 0},
  };
  for (const auto& [volume, db] : cases) EXPECT_NEAR(AudioManager::VolumeToDecibel(volume), db, 1e-3) << volume;
}

TEST_F(AudioManagerTest, AFreshInstallStoresFullVolumesAndVibrationOn) {
  Audio();
  EXPECT_EQ(prefs->GetFloat("MUSIC", -1), 1.0f);
  EXPECT_EQ(prefs->GetFloat("SOUND", -1), 1.0f);
  EXPECT_TRUE(prefs->HasKey("VIBRATION"));
  EXPECT_EQ(Level("Music"), 0.0f);
  EXPECT_EQ(Level("Sound"), 0.0f);
}

TEST_F(AudioManagerTest, StoredVolumesApplyAtStartAndEveryChangeIsStoredAndApplied) {
  prefs->SetFloat("MUSIC", 0);
  Audio();
  EXPECT_EQ(Level("Music"), -120.0f);
  EXPECT_EQ(Level("Sound"), 0.0f);

  Audio().SetMusicVolumn(1);
  EXPECT_EQ(prefs->GetFloat("MUSIC", -1), 1.0f);
  EXPECT_EQ(Level("Music"), 0.0f);
  Audio().SetSoundVolumn(0);
  EXPECT_EQ(prefs->GetFloat("SOUND", -1), 0.0f);
  EXPECT_EQ(Level("Sound"), -120.0f);
  EXPECT_EQ(Audio().GetSoundVolumn(), 0.0f);
}

TEST_F(AudioManagerTest, EachMusicSwitchFadesItsTrackInAndTheOthersOut) {
  struct Step {
    const char* what;
    void (*play)(AudioManager&);
    const char* group;
    float level;
    float halfway;  // the cross-fade at 0.5 s: half the old track, half the new
    bool home;
  };
  // The steps run in this order on one manager, since a halfway value can mix in the track before
  // it: dressing after home gives (0.1 + 0.2) / 2 = 0.15. The duel replaces the dressing track
  // within the same group, so there is no cross-fade and its 0.3 is there at once; the first home
  // track also starts at full level.
  const Step steps[] = {
      {"home", [](AudioManager& a) { a.PlayMusicMain(); }, AudioManager::kMainTrackGroup, kHome.level, kHome.level,
       true},
      {"dressing", [](AudioManager& a) { a.PlayMusicGamePlay(true); }, AudioManager::kGamePlayTrackGroup,
       kGamePlay.level, (kHome.level + kGamePlay.level) / 2, false},
      {"duel", [](AudioManager& a) { a.PlayMusicGamePlay(false); }, AudioManager::kGamePlayTrackGroup, kPK.level,
       kPK.level, false},
      {"chapter 2", [](AudioManager& a) { a.PlayMusicChapter(1); }, AudioManager::kChapterTrackGroup,
       kChapter2.level, (kPK.level + kChapter2.level) / 2, false},
      {"home again", [](AudioManager& a) { a.PlayMusicMain(); }, AudioManager::kMainTrackGroup, kHome.level,
       (kChapter2.level + kHome.level) / 2, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.play(Audio());
    Settle();
    EXPECT_EQ(Audio().isPlayingSoundHome, step.home);
    EXPECT_NEAR(OutputAfter(0.5f), step.halfway, 0.01);
    EXPECT_NEAR(OutputAfter(0.5f), step.level, 1e-4);
    for (const char* track : {AudioManager::kMainTrackGroup, AudioManager::kGamePlayTrackGroup,
                              AudioManager::kChapterTrackGroup}) {
      // This compares addresses, not text, so the steps must name their group through the same
      // constants.
      EXPECT_EQ(Level(track), track == step.group ? 0.0f : kSilenceDb) << track;
    }
  }
}

TEST_F(AudioManagerTest, TheMusicSwitchHoldsAcrossTrackChanges) {
  Audio().SetMusicVolumn(0);
  Audio().PlayMusicGamePlay(true);
  Settle();
  // One and a half seconds cover the one-second cross-fade and a stretch after it.
  EXPECT_EQ(PeakOf(1.5f), 0.0f);
  Audio().PlayMusicMain();
  Settle();
  EXPECT_EQ(PeakOf(1.5f), 0.0f);
  Audio().SetMusicVolumn(1);
  // The home track went on playing while muted and its fade is over, so it is at full level at
  // once.
  EXPECT_NEAR(OutputAfter(0.1f), kHome.level, 1e-4);
}

TEST_F(AudioManagerTest, EffectsAndTheTapSoundFollowTheSoundSwitch) {
  Audio().SetSoundVolumn(0);
  Audio().PlaySoundEffect(StaticField::so_DataSound().SFX_Gem);
  ClickPanel::playClickSound();
  // Longer than the 0.2 s clips, so nothing of the muted sounds is left for the renders below.
  EXPECT_EQ(PeakOf(0.5f), 0.0f);

  Audio().SetSoundVolumn(1);
  Audio().PlaySoundEffect(StaticField::so_DataSound().SFX_Gem);
  EXPECT_NEAR(OutputAfter(0.1f), kEffect.level, 1e-4);
  ClickPanel::playClickSound();
  // The effect has played 0.1 s of its 0.2 s, so after another 0.05 s both still sound: 0.25 +
  // 0.15 = 0.4.
  EXPECT_NEAR(OutputAfter(0.05f), kEffect.level + kClick.level, 1e-4);  // over the effect
}

TEST_F(AudioManagerTest, AMissingClipOrChapterPlaysNothing) {
  LogCapture log;
  Audio().PlaySoundEffect("Audio/none");
  Audio().PlayMusicChapter(5);
  Settle();
  EXPECT_EQ(PeakOf(1.5f), 0.0f);
  EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(AudioManagerTest, WithoutAnEngineTheGameIsSilentButKeepsItsSettings) {
  // Taken away before the first Audio() call, so the manager starts without an engine.
  AudioEngine::SetMain(nullptr);
  Audio().PlayMusicMain();
  Audio().PlaySoundEffect(StaticField::so_DataSound().SFX_Gem);
  Audio().SetMusicVolumn(0);
  EXPECT_EQ(prefs->GetFloat("MUSIC", -1), 0.0f);
  EXPECT_TRUE(Audio().isPlayingSoundHome);
  EXPECT_EQ(Audio().NewSoundSource(), nullptr);
}

}  // namespace
}  // namespace glimmora
