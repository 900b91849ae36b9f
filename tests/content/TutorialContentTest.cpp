// The tutorial's captions: each has a voice clip that decodes, and in every language the
// caption types over that clip at a pace a player can read along with.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/localization/Localization.h"
#include "game/effects/VoiceTyping.h"
#include "game/home/TextTutorial.h"

namespace glimmora {
namespace {

constexpr int kCaptions = 8;
// Seconds a letter while typing: a Chinese character is a whole syllable, so the slowest pace is
// about that of speech.
constexpr float kFastestLetter = 0.02f, kSlowestLetter = 0.25f;

TEST(TutorialContent, EveryCaptionHasAVoiceItTypesAlongWithInEveryLanguage) {
  Localization texts;
  texts.LoadTables(AssetLoader::Main());
  ASSERT_EQ(texts.Languages().size(), 14u);
  for (int index = 1; index <= kCaptions; ++index) {
    const std::string key = TextTutorial::kKeyPrefix + std::to_string(index);
    const std::string clipPath = TextTutorial::kVoicePrefix + std::to_string(index);
    const std::shared_ptr<const AudioClip> clip = AudioClip::Load(clipPath);
    ASSERT_NE(clip, nullptr) << clipPath << " missing or undecodable";
    for (const std::string& language : texts.Languages()) {
      texts.SetLanguage(language);
      const std::string caption = texts.Get(key);
      ASSERT_NE(caption, key) << key << " missing in " << language;
      const float letterDelay = TextTutorial::LetterDelay(clip->Length(), LetterCount(caption));
      EXPECT_GE(letterDelay, kFastestLetter) << key << " in " << language;
      EXPECT_LE(letterDelay, kSlowestLetter) << key << " in " << language;
    }
  }
}

}  // namespace
}  // namespace glimmora
