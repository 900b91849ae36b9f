/*
 * Checks the language choice at first start, tutorial progress, the stored flags and the delayed
 * calls of GameManager. The language is chosen when the instance comes into being, so prefs and
 * the system language must be set before Instance() is called. Delayed calls are observed by
 * stepping frames, with the tree's time scale deciding whether game time advances.
 */
#include "game/core/GameManager.h"

#include <algorithm>

#include "engine/localization/Localization.h"
#include "engine/platform/SystemLanguage.h"
#include "game/home/TutorialPanel.h"
#include "tests/testkit/GameTest.h"

namespace glimmora {
namespace {

class GameManagerTest : public testkit::GameTest {
 protected:
  // Both settings live outside the fixture and would leak into later tests; the destructor resets
  // them even after a failed check.
  ~GameManagerTest() override {
    SetSystemLanguageOverride("");
    TutorialPanel::SHOW_TUTORIAL = false;
  }
};

TEST_F(GameManagerTest, FirstStartTakesTheSystemLanguageAndLaterStartsKeepIt) {
  struct Case {
    const char* system;
    const char* chosen;
  };
  // Locale codes and plain language names both work. Only the bare zh selects Chinese, while its
  // longer forms and unsupported languages fall back to English. The last row must not store what
  // fr_FR would select, or the later start below would prove nothing.
  const Case cases[] = {
      {"pt_BR.UTF-8", "Portuguese"}, {"Hindi", "Hindi"},     {"zh", "Chinese"},     {"zh_CN.UTF-8", "English"},
      {"ChineseTraditional", "English"}, {"nl_NL", "English"}, {"ar_EG", "Arabic"}, {"C", "English"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    // Each case needs empty prefs and a new instance, otherwise the language stored by the
    // previous case would be kept.
    prefs->DeleteAll();
    RestartGame();
    SetSystemLanguageOverride(c.system);
    GameManager::Instance();
    EXPECT_EQ(Localization::Main().CurrentLanguage(), c.chosen);
    EXPECT_EQ(prefs->GetInt("First_Set_Language"), 1);
    EXPECT_EQ(prefs->GetString("language-key"), c.chosen);
  }

  // A later start ignores the device, also after its language changed.
  RestartGame();
  SetSystemLanguageOverride("fr_FR");
  GameManager::Instance();
  EXPECT_EQ(Localization::Main().CurrentLanguage(), "English");  // what the last case stored
}

TEST_F(GameManagerTest, SetLanguageAppliesAndStoresTheName) {
  GameManager::Instance()->SetLanguage("Thai");
  EXPECT_EQ(Localization::Main().CurrentLanguage(), "Thai");
  EXPECT_EQ(prefs->GetString("language-key"), "Thai");
}

TEST_F(GameManagerTest, TutorialStepsCountAsDoneWhileTheTutorialIsOff) {
  GameManager& gm = *GameManager::Instance();
  EXPECT_TRUE(gm.CheckCompleteTutorial(3));
  TutorialPanel::SHOW_TUTORIAL = true;
  // The earlier yes came from the tutorial being off and was not stored, so switching it on makes
  // step 3 open again.
  EXPECT_FALSE(gm.CheckCompleteTutorial(3));
  gm.SetCompleteTutorial(3);
  EXPECT_EQ(prefs->GetInt("COMPLETE_TUTORIAL3"), 1);
  EXPECT_TRUE(gm.CheckCompleteTutorial(3));
  EXPECT_FALSE(gm.CheckCompleteTutorial(4));
}

TEST_F(GameManagerTest, PresenceFlagsAndFirstTimePlay) {
  GameManager& gm = *GameManager::Instance();
  EXPECT_FALSE(gm.RATING_GAME());
  gm.RATING_GAME(true);
  EXPECT_EQ(prefs->GetInt("RATING_GAME"), 1);
  gm.RATING_GAME(false);
  // False removes the key instead of storing 0, since the flag is read from the key's presence.
  EXPECT_FALSE(prefs->HasKey("RATING_GAME"));
  EXPECT_FALSE(gm.RATING_GAME());
  gm.ISRATING(true);
  EXPECT_TRUE(gm.ISRATING());
  EXPECT_EQ(gm.FIRST_TIME_PLAY(), 0);
  gm.FIRST_TIME_PLAY(1);
  EXPECT_EQ(prefs->GetInt("FIRST_TIME_PLAY"), 1);
}

TEST_F(GameManagerTest, DelayedCallsRunAtEndOfFrameAndAfterGameTime) {
  GameManager& gm = *GameManager::Instance();
  std::vector<std::string> calls;
  // Notes each frame's component update in the same list, so the order against the delayed calls
  // can be seen.
  struct Frame : Component {
    std::vector<std::string>* calls;
    void OnFrame() override { calls->push_back("frame"); }
  };
  tree->CreateNode("probe").AddComponent<Frame>().calls = &calls;
  gm.DelayOneFrame([&] { calls.push_back("end of frame"); });
  gm.DelayTime(0.5f, [&] { calls.push_back("half a second"); });
  gm.DelayOneFrame({});  // an empty action is allowed and does nothing
  driver.Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"frame", "end of frame"}));

  // Counts one entry instead of comparing the whole list, because the probe adds a line in every
  // frame.
  auto fired = [&] { return std::count(calls.begin(), calls.end(), "half a second"); };
  tree->time.timeScale = 0;  // a popup is open: game time stands still
  driver.Frames(60);
  EXPECT_EQ(fired(), 0);
  tree->time.timeScale = 1;
  // With the one frame run before the pause this makes 29 frames, about 0.483 s, just short of the
  // half second.
  driver.Frames(28);
  EXPECT_EQ(fired(), 0);
  driver.Frames(1);  // 30 frames of game time in all: half a second
  EXPECT_EQ(fired(), 1);
}

}  // namespace
}  // namespace glimmora
