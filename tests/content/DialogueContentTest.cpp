#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "game/story/DataStoryScene.h"
#include "game/story/StoryLevelManager.h"
#include "game/story/TextController.h"

namespace glimmora {
namespace {

constexpr int kChapters = 2;
constexpr int kLevels = 10;
constexpr std::size_t kFewestLines = 4, kMostLines = 8;
constexpr float kFastestLetter = 0.02f, kSlowestLetter = 0.12f;  // seconds a letter while typing
constexpr std::uintmax_t kVoiceBudget = 4u << 20;                 // bytes, every clip together

// The texts the story screens look up themselves, beside the per-level keys.
const std::vector<std::string> kScreenKeys = {"Tap to continue", "Skip", "NEXT LEVEL", "TRY AGAIN", "Unlock",  "Get",
                                              "No",              "NEW",  "Done",       "Story",     "Looking fabulous!"};

struct Level {
  int chapter, level;
  std::string Id() const { return std::to_string(chapter) + "." + std::to_string(level); }
  int Global() const { return level + 10 * (chapter - 1); }
};

std::vector<Level> Levels() {
  std::vector<Level> levels;
  for (int c = 1; c <= kChapters; ++c) {
    for (int l = 1; l <= kLevels; ++l) levels.push_back({c, l});
  }
  return levels;
}

// The scene of a level read as the dialogue screen reads it; none when missing or malformed.
std::optional<DataStoryScene> SceneOf(const Level& level) {
  return AssetLoader::Main().LoadRecord<DataStoryScene>(StoryLevelManager::StoryPath(level.chapter, level.level));
}

std::size_t LettersOf(const std::string& text) {
  std::size_t letters = 0;
  for (char c : text) letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return letters;
}

// Every table, read the way the game reads them.
Localization& Tables() {
  static const std::unique_ptr<Localization> texts = [] {
    auto loaded = std::make_unique<Localization>();
    loaded->LoadTables(AssetLoader::Main());
    return loaded;
  }();
  return *texts;
}

// Each table's keys with a text, read from the table files themselves (a missing key would read
// as the key itself, which for "OK" or "NEW" is also a real translation).
const std::map<std::string, std::set<std::string>>& KeysByLanguage() {
  static const std::map<std::string, std::set<std::string>> keys = [] {
    std::map<std::string, std::set<std::string>> found;
    for (const auto& [language, text] : AssetLoader::Main().LoadAllTexts("Localization")) {
      const nlohmann::json table = nlohmann::json::parse(text);
      for (const auto& [key, value] : table.items()) {
        if (value.is_string() && !value.get<std::string>().empty()) found[language].insert(key);
      }
    }
    return found;
  }();
  return keys;
}

// The key has a text in every one of the fourteen tables; a missing one fails with its language.
void ExpectInEveryLanguage(const std::string& key) {
  ASSERT_EQ(KeysByLanguage().size(), 14u);
  for (const auto& [language, keys] : KeysByLanguage()) EXPECT_TRUE(keys.contains(key)) << key << " missing in " << language;
}

TEST(DialogueContent, EveryLevelHasASceneOfFourToEightSpeakers) {
  for (const Level& level : Levels()) {
    SCOPED_TRACE("scene " + level.Id());
    LogCapture log;
    const std::optional<DataStoryScene> scene = SceneOf(level);
    ASSERT_TRUE(scene.has_value()) << "missing or malformed";
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_GE(scene->lines.size(), kFewestLines);
    EXPECT_LE(scene->lines.size(), kMostLines);
    for (const DataStoryLine& line : scene->lines) EXPECT_FALSE(TypeCharacterName(line.typeCharacter).empty());
  }
}

// Each line: its text in all fourteen languages, its voice clip decoding through the engine, and
// a clip length that types the English line at a readable pace. The tables hold no line the
// scene does not speak.
TEST(DialogueContent, EveryLineHasItsTextsAndAVoiceThatFitsIt) {
  ASSERT_EQ(Tables().Languages().size(), 14u);
  std::uintmax_t voiceBytes = 0;
  for (const Level& level : Levels()) {
    const std::optional<DataStoryScene> scene = SceneOf(level);
    ASSERT_TRUE(scene.has_value()) << level.Id();
    const std::size_t lines = scene->lines.size();
    for (std::size_t n = 1; n <= lines + 1; ++n) {
      const std::string key = "text" + level.Id() + "_" + std::to_string(n);
      const std::string clipPath = "Sound/chap" + level.Id() + "/" + std::to_string(level.Global()) + "." + std::to_string(n);
      if (n > lines) {
        EXPECT_FALSE(KeysByLanguage().at("English").contains(key)) << "a text for a line scene " << level.Id() << " does not have";
        continue;
      }
      SCOPED_TRACE(key);
      ExpectInEveryLanguage(key);
      Tables().SetLanguage("English");
      const std::string english = Tables().Get(key);
      LogCapture log;
      const std::shared_ptr<const AudioClip> clip = AudioClip::Load(clipPath);
      ASSERT_NE(clip, nullptr) << clipPath << " missing or undecodable";
      EXPECT_TRUE(log.Errors().empty());
      EXPECT_GT(clip->Length(), 1.0f) << clipPath << " would type at the default pace, out of time";
      const float letterDelay = TextController::LetterDelay(clip->Length(), LettersOf(english));
      EXPECT_GE(letterDelay, kFastestLetter) << clipPath;
      EXPECT_LE(letterDelay, kSlowestLetter) << clipPath;
      voiceBytes += std::filesystem::file_size(*AssetLoader::Main().Find(clipPath, ".ogg"));
    }
  }
  EXPECT_LE(voiceBytes, kVoiceBudget);
}

TEST(DialogueContent, TopicCardsAndStoryScreensAreTranslated) {
  for (const Level& level : Levels()) {
    ExpectInEveryLanguage("Topic " + level.Id());
    ExpectInEveryLanguage("Intro " + level.Id());
  }
  for (const std::string& key : kScreenKeys) ExpectInEveryLanguage(key);
}

// French sets a no-break space before ! ? : ; so a mark never starts a line alone.
TEST(DialogueContent, FrenchLinesKeepTheirMarksOnTheLine) {
  Tables().SetLanguage("French");
  for (const Level& level : Levels()) {
    for (std::size_t n = 1; n <= SceneOf(level)->lines.size(); ++n) {
      const std::string& text = Tables().Get("text" + level.Id() + "_" + std::to_string(n));
      for (std::size_t i = 1; i < text.size(); ++i) {
        if (std::string_view("!?:;").find(text[i]) == std::string_view::npos || std::string_view("!?:;").find(text[i - 1]) != std::string_view::npos) continue;
        EXPECT_TRUE(i >= 2 && text.compare(i - 2, 2, "\xC2\xA0") == 0) << text;
      }
    }
  }
}

}  // namespace
}  // namespace glimmora
