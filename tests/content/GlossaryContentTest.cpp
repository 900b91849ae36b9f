#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "engine/assets/AssetLoader.h"

namespace glimmora {
namespace {

nlohmann::json Load(const std::string& path) { return nlohmann::json::parse(*AssetLoader::Main().LoadText(path)); }

// Lower-cases ASCII letters only: enough to compare "NIVEAU" with "niveau", and leaves other scripts as they are.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The story's lines use these words freely ("my little star", "I'm new here"); the check covers the
// interface texts, where each word names the game's own thing.
bool IsStoryKey(const std::string& key) {
  return key.starts_with("text") || key.starts_with("Topic ") || key.starts_with("Intro ");
}

}  // namespace

// Wherever an interface text in English uses one of the glossary's words, every table's text for
// that key holds the glossary's fixed translation (a stem where the language inflects).
TEST(GlossaryContent, TablesUseTheGlossaryWords) {
  const nlohmann::json glossary = Load("Localization/Glossary/glossary");
  const nlohmann::json& languages = glossary.at("languages");
  const nlohmann::json english = Load("Localization/English");
  ASSERT_EQ(languages.size(), 14u);

  for (const nlohmann::json& entryWord : glossary.at("words")) {
    const std::string word = entryWord;
    const std::string englishWord = languages.at("English").at("words").at(word);
    // ON and OFF are whole texts; the other words match as words, singular or plural.
    const std::regex pattern = (word == "on" || word == "off")
                                   ? std::regex("^" + englishWord + "$", std::regex::icase)
                                   : std::regex("\\b" + englishWord.substr(0, englishWord.find_last_not_of('s') + 1) +
                                                    "s?\\b",
                                                std::regex::icase);
    for (const auto& [language, entry] : languages.items()) {
      ASSERT_TRUE(entry.contains("register")) << language;
      const std::string stem = Lower(entry.at("words").at(word));
      const nlohmann::json table = Load("Localization/" + language);
      for (const auto& [key, text] : english.items()) {
        if (IsStoryKey(key) || !std::regex_search(text.get<std::string>(), pattern)) continue;
        EXPECT_NE(Lower(table.at(key).get<std::string>()).find(stem), std::string::npos)
            << language << " \"" << key << "\" should use \"" << stem << "\" for " << word;
      }
    }
  }
}

}  // namespace glimmora
