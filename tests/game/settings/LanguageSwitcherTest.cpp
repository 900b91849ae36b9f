/*
 * Checks that stepping through the languages changes the shown name, the localization, the stored
 * preference and the localized texts together. Build stores a language first and then creates the
 * game manager, the switcher and one localized label, so the manager starts with that language.
 * The tests then click an arrow or call StepRight and read the results back at once, with no frame
 * in between.
 */
#include "game/home/LanguageSwitcher.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/home/TextLocalized.h"
#include "tests/testkit/GameTest.h"

namespace glimmora {
namespace {

// The game's manager with the shipped tables, a switcher with its arrows and a localized text.
class LanguageSwitcherTest : public testkit::GameTest {
 protected:
  // Builds the switcher as the game starts with `language` stored.
  void Build(const std::string& language) {
    // Both keys have to be stored before the GameManager component exists, since it takes the
    // language from prefs as it starts.
    prefs->SetInt("First_Set_Language", 1);
    prefs->SetString(GameManager::LANGUAGE_KEY, language);
    Tree::BuildScope building(*tree);
    tree->CreateNode("GameManager").AddComponent<GameManager>();
    Node& node = tree->CreateNode("languageSwitcher");
    switcher = &node.AddComponent<LanguageSwitcher>();
    switcher->buttonL = &node.CreateChild("buttonL").AddComponent<Button>();
    switcher->buttonR = &node.CreateChild("buttonR").AddComponent<Button>();
    switcher->curLanuage = &node.CreateChild("curLanuage").AddComponent<UiText>();
    Node& title = tree->CreateNode("title");
    label = &title.AddComponent<UiText>();
    title.AddComponent<TextLocalized>()._localizationKey = "Settings";
  }
  const std::string& Shown() const { return switcher->curLanuage->text; }

  // Owned by the tree and null until Build has run; each Build points both fields at new
  // components.
  LanguageSwitcher* switcher = nullptr;
  UiText* label = nullptr;
};

TEST_F(LanguageSwitcherTest, ArrowsStepOnePlaceWrappingAtBothEndsAndApplyTheLanguage) {
  struct Case {
    const char* from;
    bool right;
    const char* to;
  };
  // English is the first entry and Hindi the last, so the first two cases wrap around and the
  // others move to a neighbour.
  const Case cases[] = {
      {"English", false, "Hindi"}, {"Hindi", true, "English"}, {"English", true, "Vietnamese"},
      {"Arabic", false, "French"}, {"Thai", true, "Hindi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + (c.right ? " right" : " left"));
    RestartGame();
    Build(c.from);
    EXPECT_EQ(Shown(), c.from);
    (c.right ? switcher->buttonR : switcher->buttonL)->Click();
    EXPECT_EQ(Shown(), c.to);
    EXPECT_EQ(Localization::Main().CurrentLanguage(), c.to);
    EXPECT_EQ(prefs->GetString(GameManager::LANGUAGE_KEY), c.to);
  }
}

TEST_F(LanguageSwitcherTest, ALanguageOutsideTheListStartsTheSwitcherAtEnglish) {
  Build("Klingon");
  EXPECT_EQ(switcher->currentIndex, 0);
  EXPECT_EQ(Shown(), "English");
  EXPECT_EQ(Localization::Main().CurrentLanguage(), "English");
}

TEST_F(LanguageSwitcherTest, LocalizedTextsFollowEveryLanguageChangeInTheirOwnScript) {
  Build("English");
  EXPECT_EQ(label->text, "Settings");
  // English is index 0, so six steps reach index 6, and one more gives Korean.
  for (int i = 0; i < 6; ++i) switcher->StepRight();  // to Japanese
  EXPECT_EQ(label->text, "設定");
  EXPECT_EQ(label->style.language, "ja");  // Japanese glyph forms for the kanji
  switcher->StepRight();
  EXPECT_EQ(label->text, "설정");
  EXPECT_EQ(label->style.language, "ko");
}

}  // namespace
}  // namespace glimmora
