#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace glimmora {
namespace {

// The sound catalogue's fields: one clip each, and soundChapter with one clip per chapter.
const std::vector<std::string> kMusicFields = {"soundHome", "soundGamePlay", "soundPK"};
const std::vector<std::string> kEffectFields = {
    "SFX_StarWin", "SFX_StarLose", "SFX_Score", "SFX_Popup",     "SFX_Click",  "SFX_UnlockItem", "SFX_Gem",
    "SFX_TakePhoto", "SFX_KEY",    "SFX_Shake", "SFX_Fly",       "SFX_OpenChest", "SFX_Winner", "SFX_UnlockChest"};
constexpr std::size_t kChapters = 2;
constexpr float kShortestLoop = 30.0f;    // seconds
constexpr float kLongestEffect = 3.5f;    // seconds

struct ShippedSound {
  std::string field;  // "soundChapter[1]" for the chapter clips
  std::string path;
  bool music = false;
  std::shared_ptr<const AudioClip> clip{};
  std::vector<std::string> errors{};  // logged while loading it
};

nlohmann::json Catalogue() {
  const std::optional<std::string> text = AssetLoader::Main().LoadText("SO_DATA/DataSound");
  return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

// Every clip the catalogue names, decoded once for all the tests here.
const std::vector<ShippedSound>& Shipped() {
  static const std::vector<ShippedSound> sounds = [] {
    std::vector<ShippedSound> found;
    const nlohmann::json catalogue = Catalogue();
    if (!catalogue.is_object()) return found;
    auto add = [&](std::string field, const nlohmann::json& path, bool music) {
      ShippedSound sound{.field = std::move(field), .path = path.is_string() ? path.get<std::string>() : "", .music = music};
      LogCapture log;
      sound.clip = AudioClip::Load(sound.path);
      sound.errors = log.Errors();
      found.push_back(std::move(sound));
    };
    for (const std::string& field : kMusicFields) add(field, catalogue.value(field, nlohmann::json()), true);
    const nlohmann::json chapters = catalogue.value("soundChapter", nlohmann::json::array());
    for (std::size_t i = 0; i < chapters.size(); ++i) add("soundChapter[" + std::to_string(i) + "]", chapters[i], true);
    for (const std::string& field : kEffectFields) add(field, catalogue.value(field, nlohmann::json()), false);
    return found;
  }();
  return sounds;
}

TEST(SoundContent, CatalogueNamesEveryClip) {
  const nlohmann::json catalogue = Catalogue();
  ASSERT_TRUE(catalogue.is_object()) << "SO_DATA/DataSound is missing or not a JSON object";
  std::set<std::string> expected(kMusicFields.begin(), kMusicFields.end());
  expected.insert(kEffectFields.begin(), kEffectFields.end());
  expected.insert("soundChapter");
  std::set<std::string> keys;
  for (const auto& [key, value] : catalogue.items()) keys.insert(key);
  EXPECT_EQ(keys, expected);
  ASSERT_TRUE(catalogue["soundChapter"].is_array());
  EXPECT_EQ(catalogue["soundChapter"].size(), kChapters);
  for (const auto& [key, value] : catalogue.items()) {
    for (const nlohmann::json& path : value.is_array() ? value : nlohmann::json::array({value})) {
      EXPECT_TRUE(path.is_string() && !path.get<std::string>().empty()) << key << " names no clip";
    }
  }
}

// Each clip is there, decodes through the engine, and keeps within full scale; music runs long
// enough not to repeat too soon, effects stay short.
TEST(SoundContent, EveryClipDecodesWithinFullScaleAndLength) {
  ASSERT_EQ(Shipped().size(), kMusicFields.size() + kChapters + kEffectFields.size());
  for (const ShippedSound& sound : Shipped()) {
    SCOPED_TRACE(sound.field + " = " + sound.path);
    ASSERT_NE(sound.clip, nullptr) << "missing or undecodable";
    EXPECT_TRUE(sound.errors.empty());
    if (sound.music) {
      EXPECT_GE(sound.clip->Length(), kShortestLoop);
    } else {
      EXPECT_GT(sound.clip->Length(), 0.02f);
      EXPECT_LE(sound.clip->Length(), kLongestEffect);
    }
    const float* samples = sound.clip->Samples();
    const float peak = std::abs(*std::max_element(samples, samples + 2 * sound.clip->Frames(),
                                                  [](float a, float b) { return std::abs(a) < std::abs(b); }));
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.1f) << "nearly silent";
  }
}

// Looping music has no click where its end meets its start: the jump between the last and the
// first sample is no bigger than the steps the music itself takes around that point.
TEST(SoundContent, MusicLoopsWithoutAClick) {
  constexpr std::int64_t kAround = 960;  // 20 ms each side of the loop point
  for (const ShippedSound& sound : Shipped()) {
    if (!sound.music || !sound.clip || sound.clip->Frames() < 2 * kAround) continue;
    const float* samples = sound.clip->Samples();
    const std::int64_t frames = sound.clip->Frames();
    for (int channel = 0; channel < 2; ++channel) {
      auto at = [&](std::int64_t frame) { return samples[2 * frame + channel]; };
      std::vector<float> steps;
      for (std::int64_t i = 1; i < kAround; ++i) {
        steps.push_back(std::abs(at(i) - at(i - 1)));
        steps.push_back(std::abs(at(frames - i) - at(frames - i - 1)));
      }
      std::sort(steps.begin(), steps.end());
      const float usualStep = steps[steps.size() * 95 / 100];
      EXPECT_LE(std::abs(at(0) - at(frames - 1)), usualStep) << sound.field << " channel " << channel;
    }
  }
}

// The game streams its music: each track, played as it decodes, gives the samples of the track
// decoded whole, and its second pass starts right after its first (the whole track and a
// second).
TEST(SoundContent, MusicStreamsAsTheWholeDecodedTrack) {
  for (const ShippedSound& sound : Shipped()) {
    if (!sound.music || !sound.clip) continue;
    SCOPED_TRACE(sound.field);
    auto streamed = AudioClip::LoadStreamed(sound.path);
    ASSERT_TRUE(streamed && streamed->Streamed());
    ASSERT_EQ(streamed->Frames(), sound.clip->Frames());
    EXPECT_LT(streamed->HeldBytes() * 8, sound.clip->HeldBytes());
    AudioEngine engine;
    AudioSource source(engine);
    source.SetClip(streamed);
    source.SetLoop(true);
    source.Play();
    const std::size_t length = static_cast<std::size_t>(sound.clip->Frames()) * 2;
    std::vector<float> out(length + 2 * 48000);
    engine.Render(out);
    const float* whole = sound.clip->Samples();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      // The mixer's limiter bends whatever passes its knee, the same for both.
      const float expected = whole[i % length];
      if (std::abs(expected) <= 0.9f && out[i] != expected) ++differing;
    }
    EXPECT_EQ(differing, 0u);
  }
}

}  // namespace
}  // namespace glimmora
