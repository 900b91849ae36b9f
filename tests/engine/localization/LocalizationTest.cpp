/*
 * Checks how texts are looked up by key in the table of the active language. Tables are added as
 * JSON, a language is then selected, and lookups follow that choice; LogCapture counts the errors
 * logged along the way.
 */
#include "engine/localization/Localization.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace glimmora {

TEST(Localization, LooksUpTheActiveTableAndShowsMissingKeysOnce) {
  Localization texts;
  ASSERT_TRUE(texts.AddTable("English", R"({"Unlock": "Unlock", "DAY": "DAY"})"));
  ASSERT_TRUE(texts.AddTable("French", R"({"Unlock": "Débloquer"})"));
  std::vector<std::string> changes;
  Subscription sub = texts.languageChanged.Subscribe([&](const std::string& name) { changes.push_back(name); });

  texts.SetLanguage("French");
  EXPECT_EQ(texts.Get("Unlock"), "Débloquer");

  LogCapture capture;
  // Only the English table has this key, and the lookup counts as missing instead of falling back
  // to it. Two lookups log one error.
  EXPECT_EQ(texts.Get("DAY"), "DAY");
  EXPECT_EQ(texts.Get("DAY"), "DAY");
  EXPECT_EQ(capture.CountErrors(), 1);

  texts.SetLanguage("Klingon");  // kept as given: every key shows itself
  EXPECT_EQ(texts.Get("Unlock"), "Unlock");
  EXPECT_EQ(changes, (std::vector<std::string>{"French", "Klingon"}));
  EXPECT_EQ(texts.Languages(), (std::vector<std::string>{"English", "French"}));
}

TEST(Localization, TableThatIsNotAnObjectOfTextsIsRefused) {
  Localization texts;
  LogCapture capture;
  // The first text is cut-off JSON, the second valid JSON but a list; each logs one error.
  EXPECT_FALSE(texts.AddTable("Broken", "[1, 2"));
  EXPECT_FALSE(texts.AddTable("List", "[\"a\"]"));
  EXPECT_EQ(capture.CountErrors(), 2);
  EXPECT_FALSE(texts.HasLanguage("Broken"));
}

TEST(Localization, AByteThatIsNotUtf8CostsOnlyItsOwnText) {
  Localization texts;
  // The literal is split so that the b is not read as another hex digit of \xE9.
  ASSERT_TRUE(texts.AddTable("French", "{\"Unlock\": \"D\xE9" "bloquer\", \"DAY\": \"JOUR\"}"));
  texts.SetLanguage("French");
  EXPECT_EQ(texts.Get("DAY"), "JOUR");
  EXPECT_EQ(texts.Get("Unlock"), "D\xEF\xBF\xBD" "bloquer");
}

}  // namespace glimmora
