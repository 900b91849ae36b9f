// The showcase of unlocked pieces: staged reveal, both close buttons, the caller's action.
#include <vector>

#include "engine/ui/Button.h"
#include "game/core/RxManager.h"
#include "game/home/UnlockItemPanel.h"
#include "tests/game/scene/ScreensTest.h"

namespace glimmora {
namespace {

class UnlockItemPanelTest : public testkit::ScreensTest {
 protected:
  UnlockItemPanelTest() {
    FinishLoading();
    rating = RxManager::ActiveRating.Subscribe([this](bool) { ++ratings; });
  }
  UnlockItemPanel& Panel() { return *Ui().UnlockItemPanel(); }

  int ratings = 0;
  Subscription rating;
};

TEST_F(UnlockItemPanelTest, EitherButtonClosesItRunningTheActionOnceThenTheRatingChance) {
  for (const char* close : {"buttonX", "buttonOK"}) {
    int actions = 0;
    ratings = 0;
    Panel().Show(nullptr, [&actions] { ++actions; });
    Seconds(0.3);
    EXPECT_FALSE(Panel().buttonX->interactable) << close;
    Seconds(2);
    EXPECT_TRUE(Panel().buttonX->interactable) << close;
    Tap(At(std::string("UnlockItemPanel/board/") + close));
    Seconds(0.7);
    EXPECT_FALSE(Panel().Visible());
    EXPECT_EQ(actions, 1) << close;
    EXPECT_EQ(ratings, 1) << close;
  }
}

TEST_F(UnlockItemPanelTest, WithoutAnActionClosingStillOffersTheRating) {
  Panel().Show(nullptr, nullptr);
  Seconds(2.5);
  Panel().OnExit();
  Seconds(0.7);
  EXPECT_EQ(ratings, 1);
}

TEST_F(UnlockItemPanelTest, ARowOfFourRevealsOneByOneBeforeTheButtonsWork) {
  const std::vector<DataItemUnlock> sets(4);
  Panel().Show(sets, nullptr);
  // The title takes 0.25 s + 0.5 s; the row then 4 × 0.3 s.
  Seconds(0.75 + 1.1);
  EXPECT_FALSE(Panel().buttonX->interactable);
  EXPECT_TRUE(At("UnlockItemPanel/board/layout").Visible());
  EXPECT_FALSE(At("UnlockItemPanel/board/frame").Visible());
  Seconds(0.3);
  EXPECT_TRUE(Panel().buttonX->interactable);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FLOAT_EQ(At("UnlockItemPanel/board/layout/frame" + std::to_string(i)).localScale.x, 1) << i;
  }
}

}  // namespace
}  // namespace glimmora
