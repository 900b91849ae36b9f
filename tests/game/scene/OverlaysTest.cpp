#include <string>
#include <vector>

#include "engine/io/PrefsStore.h"
#include "engine/io/SaveHealth.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/home/HomePanel.h"
#include "game/home/NoInternetPanel.h"
#include "game/home/NotiPanel.h"
#include "game/home/RatePanel.h"
#include "game/home/SaveFailureNotice.h"
#include "tests/game/scene/ScreensTest.h"

namespace glimmora {
namespace {

class Overlays : public testkit::ScreensTest {
 protected:
  bool OfflineShowing() {
    const CanvasGroup& group = *At("NoInternetPanel").GetComponent<CanvasGroup>();
    return group.alpha == 1 && group.interactable && group.blocksRaycasts;
  }
};

TEST_F(Overlays, ASecondNoticeWithinTheSecondReplacesTheTextAndKeepsTheFirstDeadline) {
  FinishLoading();
  NotiPanel& noti = *Ui().NotiPanel();
  Ui().SetNoti("No ads available!");
  Seconds(0.5);
  Ui().SetNoti("Try again later");
  EXPECT_EQ(noti.text->text, "Try again later");
  Seconds(0.45);
  EXPECT_TRUE(noti.canvasGroup->blocksRaycasts);  // still fully shown
  Seconds(0.1);
  EXPECT_FALSE(noti.canvasGroup->blocksRaycasts);  // closing at the first notice's deadline
  Seconds(noti.timeTransition);
  EXPECT_FALSE(noti.Visible());
}

// Saves that do not reach the disk reach the player as a notice: when saving starts to fail
// (held back until the loading screen is over), and each time an avatar they saved did not
// reach the disk. (That a failing spell is told once is the store's own test: here the game's
// other flushes succeed in between and end the spell.)
TEST_F(Overlays, SavesThatFailReachThePlayerAsANoticeOnce) {
  NotiPanel& noti = *Ui().NotiPanel();
  SaveHealth::Report(false);  // the store could not be opened for writing
  for (int frame = 0; frame < 600 && !Ui().HomePanel()->GetNode().Visible(); ++frame) {
    EXPECT_FALSE(noti.Visible());  // not behind the loading screen
    Seconds(1.0 / 60);
  }
  Seconds(0.1);
  ASSERT_TRUE(noti.Visible());
  EXPECT_EQ(noti.text->text, SaveFailureNotice::kCannotSave);
  Seconds(2);
  EXPECT_FALSE(noti.Visible());
  SaveHealth::ReportFailedSave();
  Seconds(0.1);
  ASSERT_TRUE(noti.Visible());
  EXPECT_EQ(noti.text->text, SaveFailureNotice::kSaveFailed);
}

TEST_F(Overlays, RatingRemembersTheChoiceAndOpensTheStorePage) {
  std::vector<std::string> opened;
  SetUrlOpener([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  FinishLoading();
  RatePanel& rate = *Ui().RatePanel();
  Ui().ActiveRatePanel(true);
  Seconds(0.6);
  Tap(rate.buttonYes->GetNode());
  EXPECT_EQ(opened, std::vector<std::string>{rate._url});
  EXPECT_TRUE(GameManager::Instance()->ISRATING());
  EXPECT_TRUE(prefs->HasKey("ISRATING"));
  Seconds(0.6);
  EXPECT_FALSE(rate.Visible());

  Ui().ActiveRatePanel(true);
  Seconds(0.6);
  Tap(rate.buttonX->GetNode());
  Seconds(0.6);
  EXPECT_FALSE(rate.Visible());
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(Overlays, OfflineScreenFollowsTheNetworkWhileEnabled) {
  FinishLoading();
  const float interval = At("NoInternetPanel").GetComponent<NoInternetPanel>()->_timeToCheckNetwork;
  SetNetworkReachableOverride(false);
  Seconds(interval + 0.1);
  EXPECT_FALSE(OfflineShowing());  // not enabled: nothing shows
  EXPECT_EQ(tree->time.timeScale, 1);

  NoInternetPanel::SHOW_POPUP_NO_INTERNET(true);
  Seconds(interval + 0.1);
  EXPECT_TRUE(OfflineShowing());
  EXPECT_EQ(tree->time.timeScale, 0);

  NoInternetPanel::SHOW_POPUP_NO_INTERNET(false);
  SetNetworkReachableOverride(true);
  Seconds(interval + 0.1);
  EXPECT_TRUE(OfflineShowing());  // disabled while showing: it stays

  NoInternetPanel::SHOW_POPUP_NO_INTERNET(true);
  tree->time.timeScale = 0.25f;  // something else changed the scale meanwhile
  Seconds(interval + 0.1);
  EXPECT_FALSE(OfflineShowing());
  EXPECT_EQ(tree->time.timeScale, 1);
}

TEST_F(Overlays, TheOfflineScreensButtonOpensTheNetworkSettings) {
  FinishLoading();
  NoInternetPanel::SHOW_POPUP_NO_INTERNET(true);
  SetNetworkReachableOverride(false);
  Seconds(3.1);
  ASSERT_TRUE(OfflineShowing());
  Tap(At("NoInternetPanel/board/_connectBtn"));
  EXPECT_TRUE(log.Contains("This feature is only available on Android devices."));
}

}  // namespace
}  // namespace glimmora
