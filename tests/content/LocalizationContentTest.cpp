/*
 * Checks the set of languages the engine loads, then parses each one's table file directly and
 * compares its filled keys with English's.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/AssetLoader.h"
#include "engine/localization/Localization.h"

namespace glimmora {
namespace {

// An empty or non-string value counts as missing: {"Skip": "", "No": "Non"} gives only "No".
std::set<std::string> KeysOf(const std::string& jsonText) {
  std::set<std::string> keys;
  // Held in a variable because items() refers to the table without keeping it alive through the
  // loop.
  const nlohmann::json table = nlohmann::json::parse(jsonText);
  for (const auto& [key, text] : table.items()) {
    if (text.is_string() && !text.get<std::string>().empty()) keys.insert(key);
  }
  return keys;
}

}  // namespace

// The shipped tables: one per language the game offers, each with a text for every key English has.
TEST(LocalizationContent, EveryLanguageHasEveryKey) {
  Localization texts;
  ASSERT_EQ(texts.LoadTables(AssetLoader::Main()), 14);
  const std::vector<std::string> languages = texts.Languages();
  EXPECT_EQ(std::set<std::string>(languages.begin(), languages.end()),
            (std::set<std::string>{"English", "Vietnamese", "Chinese", "Spanish", "Portuguese", "Russian", "Japanese",
                                   "Korean", "German", "French", "Arabic", "Italian", "Thai", "Hindi"}));

  const std::set<std::string> englishKeys = KeysOf(*AssetLoader::Main().LoadText("Localization/English"));
  for (const std::string& language : languages) {
    // Equality works both ways, so a key English lacks fails too.
    EXPECT_EQ(KeysOf(*AssetLoader::Main().LoadText("Localization/" + language)), englishKeys) << language;
  }
}

}  // namespace glimmora
