/*
 * Drives popups through their open and close animations on the headless screen tree and checks,
 * stage by stage, who takes input and what the time scale is. Each test runs the loading screen
 * out first, then advances in fixed steps that land just before or just after an animation ends.
 * Popups share the tree's time scale, so the tests also cover two open at once and one that leaves
 * time running.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "game/home/NotiPanel.h"
#include "game/home/RatePanel.h"
#include "game/home/ShopPanel.h"
#include "tests/game/scene/ScreensTest.h"

namespace glimmora {
namespace {

class PopupFlow : public testkit::ScreensTest {};

TEST_F(PopupFlow, TakesInputAndStopsTimeOnlyOnceOpenAndGivesBothBackWhenClosed) {
  FinishLoading();
  RatePanel& rate = *Ui().RatePanel();
  Ui().ActiveRatePanel(true);
  // 0.25 s falls within the opening; the next 0.3 s make 0.55 s, past its end.
  Seconds(0.25);
  EXPECT_FALSE(rate.canvasGroup->blocksRaycasts);
  EXPECT_EQ(tree->time.timeScale, 1);
  EXPECT_GT(rate.board->localScale.x, 0);

  Seconds(0.3);
  EXPECT_TRUE(rate.canvasGroup->blocksRaycasts);
  EXPECT_EQ(tree->time.timeScale, 0);
  EXPECT_EQ(rate.board->localScale.x, 1);
  EXPECT_NEAR(rate.blackBG->color.a, Popup::kBackdropOpacity, 1e-5);

  Tap(rate.buttonNo->GetNode());
  EXPECT_FALSE(rate.canvasGroup->blocksRaycasts);
  // The close goes on while the time scale is 0, so it cannot be timed by scaled game time: still
  // there after 0.45 s, gone after 0.55 s.
  Seconds(0.45);
  EXPECT_TRUE(rate.Visible());
  EXPECT_EQ(tree->time.timeScale, 0);
  Seconds(0.1);
  EXPECT_FALSE(rate.Visible());
  EXPECT_EQ(rate.blackBG->color.a, 0);
  EXPECT_EQ(rate.board->localScale.x, 0);
  EXPECT_EQ(tree->time.timeScale, 1);
}

// Regression: closing a popup opened over another one let game time run while the first was
// still open.
TEST_F(PopupFlow, TimeStaysStillUntilTheLastOfTwoStackedPopupsCloses) {
  FinishLoading();
  Ui().ActiveRatePanel(true);
  Seconds(0.6);
  Ui().ActiveShopPanel(true);
  Seconds(0.6);
  Ui().ShopPanel()->OnExit();
  Seconds(0.6);
  EXPECT_FALSE(Ui().ShopPanel()->Visible());
  EXPECT_EQ(tree->time.timeScale, 0) << "the rating popup is still open";
  Ui().RatePanel()->OnExit();
  Seconds(0.6);
  EXPECT_EQ(tree->time.timeScale, 1);
}

TEST_F(PopupFlow, APopupThatLeavesTimeRunningKeepsTheTimeScaleItFound) {
  FinishLoading();
  // 0.5 is neither 0 nor 1, so a notice that stopped time or reset it would show.
  tree->time.timeScale = 0.5f;
  Ui().SetNoti("Hello");
  Seconds(0.5);
  EXPECT_EQ(tree->time.timeScale, 0.5f);
  Seconds(1);
  EXPECT_FALSE(At("NotiPanel").Visible());
  EXPECT_EQ(tree->time.timeScale, 0.5f);
}

TEST_F(PopupFlow, ATapDuringTheCloseAnimationReachesThePanelBelow) {
  FinishLoading();
  Node& settings = At("HomePanel/buttonSetting");
  RatePanel& rate = *Ui().RatePanel();
  Ui().ActiveRatePanel(true);
  Seconds(0.6);
  Tap(settings);  // the open popup's backdrop takes it
  EXPECT_FALSE(At("SettingPanel").Visible());

  rate.OnExit();
  driver.Frames(1);
  Tap(settings);
  EXPECT_TRUE(rate.Visible());
  EXPECT_TRUE(At("SettingPanel").Visible());
}

}  // namespace
}  // namespace glimmora
