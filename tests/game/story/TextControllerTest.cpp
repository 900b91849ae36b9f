#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/story/TextController.h"

namespace glimmora {
namespace {

TEST(TextController, NamesAreShortenedAndSpeakerNamesSplit) {
  struct Case {
    std::string input;
    std::string shortened;
    std::string split;
  };
  const Case cases[] = {
      {"", "", ""},
      {"Maya", "Maya", "Maya"},
      {"FezEdward", "FezEdward", "Fez Edward"},
      {"StoreKeeper", "StoreKeepe...", "Store Keeper"},
      {"Annabelle1", "Annabelle1", "Annabelle1"},         // ten letters: whole
      {"Annabelle12", "Annabelle1...", "Annabelle12"},    // eleven: first ten and "..."
      {"ÉlodieÉlodie", "ÉlodieÉlod...", "ÉlodieÉlodie"},  // letters, not bytes, are counted
      {"さくらさくらさくらさくら", "さくらさくらさくらさ...", "さくらさくらさくらさくら"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextController::SubStringName(c.input), c.shortened) << c.input;
    EXPECT_EQ(TextController::SplitCamelCase(c.input), c.split) << c.input;
  }
}

TEST(TextController, LettersAreTypedInTimeWithTheVoiceOrAtTheFixedRhythm) {
  struct Case {
    std::optional<float> clipSeconds;
    std::size_t letters;
    float delay;
  };
  const Case cases[] = {
      {3.0f, 21, 0.1f},     // typing ends a second before the voice
      {std::nullopt, 21, 0.05f},
      {1.0f, 21, 0.05f},    // no time left to share
      {0.4f, 21, 0.05f},
      {3.0f, 1, 0.05f},     // one letter: nothing to share the time between
      {3.0f, 0, 0.05f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(TextController::LetterDelay(c.clipSeconds, c.letters), c.delay)
        << c.clipSeconds.value_or(-1) << " s, " << c.letters << " letters";
  }
}

}  // namespace
}  // namespace glimmora
