/*
 * Checks which switch values are in force after start-up, once with the bundled remote values and
 * once with a fetch that fails. Each test sets the config source and any stored values before the
 * loading screen runs, because the switches are set while the game starts.
 */
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/home/NoInternetPanel.h"
#include "game/home/TutorialPanel.h"
#include "game/services/AdsManager.h"
#include "game/services/ServiceOptions.h"
#include "tests/game/scene/ScreensTest.h"

namespace glimmora {
namespace {

// The game's own switches, set from remote values as the game starts.
using RemoteSwitchesTest = testkit::ScreensTest;

TEST_F(RemoteSwitchesTest, ANewPlayerGetsTheShippedValues) {
  ServiceOptions::remoteConfigSource.reset();  // the deployment settings: no URL, the bundled values
  FinishLoading();
  driver.Settle();
  EXPECT_TRUE(GameManager::Instance()->RATING_GAME());
  // The fallback of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(prefs->GetInt(AdsManager::kAdsSwitchKey, -1), 1);
  EXPECT_FALSE(NoInternetPanel::SHOW_POPUP_NO_INTERNET());
  EXPECT_TRUE(TutorialPanel::SHOW_TUTORIAL);
  EXPECT_TRUE(log.Contains("Remote data loaded and ready"));
}

TEST_F(RemoteSwitchesTest, AFailedFetchKeepsTheStoredSwitches) {
  // Both stored values are the opposite of what the bundled values give (1 and false), so applying
  // those by mistake would show.
  prefs->SetInt(AdsManager::kAdsSwitchKey, 0);
  prefs->SetInt(NoInternetPanel::kShowPopupNoInternet, 1);
  ServiceOptions::remoteConfigSource = (dataFolder / "no-such-file.json").string();
  FinishLoading();
  driver.Settle();
  EXPECT_EQ(prefs->GetInt(AdsManager::kAdsSwitchKey, -1), 0);
  EXPECT_TRUE(NoInternetPanel::SHOW_POPUP_NO_INTERNET());
  EXPECT_FALSE(GameManager::Instance()->RATING_GAME());
  EXPECT_FALSE(TutorialPanel::SHOW_TUTORIAL);
  EXPECT_TRUE(log.Contains("nothing is applied"));
}

}  // namespace
}  // namespace glimmora
