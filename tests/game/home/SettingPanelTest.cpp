#include "game/home/SettingPanel.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/AudioManager.h"
#include "game/home/RatePanel.h"
#include "game/home/ToogleSetting.h"
#include "tests/game/scene/ScreensTest.h"

namespace glimmora {
namespace {

// The settings popup on the game's whole screen tree.
class SettingPanelTest : public testkit::ScreensTest {
 protected:
  SettingPanel& Settings() { return *Ui().SettingPanel(); }
  AudioManager& Audio() { return *AudioManager::Instance(); }
  void Open() {
    Tap(At("HomePanel/buttonSetting"));
    Seconds(0.6);
  }
  void Close() {
    Tap(Settings().buttonX->GetNode());
    Seconds(0.6);
  }
};

TEST_F(SettingPanelTest, TheFirstOpeningShowsTheStoredStatesAndLaterOnesKeepTheSwitches) {
  FinishLoading();
  Audio().SetMusicVolumn(0);
  Audio().SetVibration(false);
  Open();
  EXPECT_TRUE(Settings().Visible());
  EXPECT_FALSE(Settings().toogleMusic->active);
  EXPECT_TRUE(Settings().toogleSound->active);
  EXPECT_FALSE(Settings().toogleVibrate->active);
  EXPECT_EQ(Settings().toogleMusic->noteGreen->GetNode().localPosition.x, -ToogleSetting::kKnobX);
  Close();
  EXPECT_FALSE(Settings().Visible());

  Audio().SetMusicVolumn(1);  // changed elsewhere: the popup reads the store only once
  Open();
  EXPECT_FALSE(Settings().toogleMusic->active);
}

TEST_F(SettingPanelTest, EachSwitchStoresItsSettingAtTheTap) {
  FinishLoading();
  Open();
  ASSERT_EQ(tree->time.timeScale, 0);  // the popup stops game time; the switches still work
  Tap(Settings().toogleMusic->GetNode());
  EXPECT_EQ(prefs->GetFloat("MUSIC", -1), 0.0f);
  Tap(Settings().toogleSound->GetNode());
  EXPECT_EQ(prefs->GetFloat("SOUND", -1), 0.0f);
  Tap(Settings().toogleVibrate->GetNode());
  EXPECT_FALSE(prefs->HasKey("VIBRATION"));
  Seconds(ToogleSetting::kSwitchTime + 0.05);
  EXPECT_EQ(Settings().toogleSound->noteGreen->GetNode().localPosition.x, -ToogleSetting::kKnobX);

  Tap(Settings().toogleMusic->GetNode());
  EXPECT_EQ(prefs->GetFloat("MUSIC", -1), 1.0f);
  Tap(Settings().toogleVibrate->GetNode());
  EXPECT_TRUE(Audio().CheckOnVibration());
}

TEST_F(SettingPanelTest, RateOpensTheRatingPopupAndTheLanguageArrowsRelabelEveryScreen) {
  FinishLoading();
  Open();
  Tap(Settings().buttonRate->GetNode());
  Seconds(0.6);
  EXPECT_TRUE(Ui().RatePanel()->Visible());
  Tap(Ui().RatePanel()->buttonX->GetNode());
  Seconds(0.6);
  EXPECT_FALSE(Ui().RatePanel()->Visible());

  Tap(At("SettingPanel/board/languageSwitcher/buttonL"));
  EXPECT_EQ(At("SettingPanel/board/languageSwitcher/curLanuage").GetComponent<UiText>()->text, "Hindi");
  EXPECT_EQ(At("SettingPanel/board/title").GetComponent<UiText>()->text, "सेटिंग्स");
  EXPECT_EQ(At("HomePanel/tagline").GetComponent<UiText>()->text, "सजें-संवरें और चमकें!");
  EXPECT_EQ(At("RatePanel/board/buttonYes/text").GetComponent<UiText>()->text, "हाँ");
  EXPECT_EQ(prefs->GetString("language-key"), "Hindi");
  EXPECT_EQ(log.CountErrors(), 0) << (log.Errors().empty() ? "" : log.Errors().front());
}

}  // namespace
}  // namespace glimmora
