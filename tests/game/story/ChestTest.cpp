// The level reward chest: what it pays for each result, once per level, and the key box.
#include "engine/io/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/avatar/DataGem.h"
#include "game/avatar/UnlockItemManager.h"
#include "game/core/RxManager.h"
#include "game/home/UnlockItemPanel.h"
#include "game/story/BoxKey.h"
#include "game/story/Chest.h"
#include "game/story/MuitipleCoin.h"
#include "game/story/Reward.h"
#include "tests/game/story/ChestScreensTest.h"

namespace glimmora {
namespace {

class ChestTest : public testkit::ChestScreensTest {
 protected:
  // Closes the showcase once its buttons work.
  void CloseShowcase() {
    Seconds(2.5);
    Tap(At("UnlockItemPanel/board/buttonX"));
    Seconds(0.7);
  }
};

TEST_F(ChestTest, EachResultShowsItsRewards) {
  struct Case {
    int stars;
    const char* gems;
    bool key;
  };
  for (const Case& c : {Case{0, "50", false}, Case{1, "100", false}, Case{2, "200", true}, Case{3, "300", true}}) {
    OpenChest(c.stars);
    EXPECT_TRUE(Chest("reward_gem").Visible()) << c.stars;
    EXPECT_EQ(Chest("reward_gem/textGem").GetComponent<UiText>()->text, c.gems);
    EXPECT_EQ(Chest("reward_key").Visible(), c.key) << c.stars;
    if (c.stars < 2) {
      EXPECT_FALSE(Chest("reward_item").Visible()) << c.stars;
    }
    if (c.stars == 3) {
      EXPECT_TRUE(Chest("reward_item").Visible());
    }
    Panel().GetNode().SetActive(false);
  }
}

TEST_F(ChestTest, ThreeStarsPayGemsKeyAndPieceOnceAndThenTheMultiplierBar) {
  const int gems = DataGem::GEM();
  OpenChest(3);
  Collect("reward_gem");
  Seconds(2.5);
  EXPECT_EQ(DataGem::GEM(), gems + 300);
  Collect("reward_key");
  Seconds(1.5);
  EXPECT_EQ(prefs->GetInt(BoxKey::KEY_DATA_KEY), 1);
  Collect("reward_item");
  Seconds(0.1);
  EXPECT_TRUE(Shown("UnlockItemPanel"));
  EXPECT_TRUE(UnlockItemManager::Instance()->CheckItemIsUnlock(TypeItem::hair, 12));
  EXPECT_FALSE(Shown("RewardUnlockPanel/MuitipleCoin"));  // not before the showcase has closed
  CloseShowcase();
  Seconds(0.3);
  EXPECT_TRUE(Shown("RewardUnlockPanel/MuitipleCoin"));

  // Declined: the panel closes at once and nothing more is paid.
  bool done = false;
  Subscription heard = RxManager::DoneUnlockReward.Subscribe([&done](bool) { done = true; });
  Seconds(2.1);
  Tap(At("RewardUnlockPanel/MuitipleCoin/buttonNothanks"));
  Seconds(0.1);
  EXPECT_TRUE(done);
  EXPECT_FALSE(Panel().Visible());
  EXPECT_EQ(DataGem::GEM(), gems + 300);

  // The replay pays the gems again, never the key or the piece.
  OpenChest(3);
  EXPECT_TRUE(Chest("reward_gem").Visible());
  EXPECT_FALSE(Chest("reward_key").Visible());
  EXPECT_FALSE(Chest("reward_item").Visible());
  EXPECT_FALSE(At("RewardUnlockPanel/posReward_key").Visible());
}

TEST_F(ChestTest, ThePieceNotTakenOnTwoStarsIsOfferedAgainButTheKeyNever) {
  // Two stars until the chance has offered the piece; the key comes with the first.
  int results = 0;
  for (; results < 40; ++results) {
    OpenChest(2);
    const bool item = Chest("reward_item").Visible();
    if (results == 0) {
      Collect("reward_key");
      Seconds(1.5);
    } else {
      EXPECT_FALSE(Chest("reward_key").Visible());
    }
    Panel().GetNode().SetActive(false);
    if (item && results > 0) break;
  }
  EXPECT_LT(results, 40) << "the piece was never offered";
}

TEST_F(ChestTest, TheThirdKeyOpensTheKeyChestAndEmptiesTheBox) {
  prefs->SetInt(BoxKey::KEY_DATA_KEY, 2);
  OpenChest(2);
  EXPECT_FALSE(Shown("RewardUnlockPanel/OpenChestPanel"));
  Collect("reward_key");
  Seconds(1.5);
  EXPECT_TRUE(Shown("RewardUnlockPanel/OpenChestPanel"));
  EXPECT_EQ(prefs->GetInt(BoxKey::KEY_DATA_KEY), 0);
}

TEST_F(ChestTest, TheThrowFollowsItsCurveAndGrowsFromNothing) {
  const Vec3 s{100, 900, 0};
  const Vec3 e{400, 500, 0};
  EXPECT_EQ(Reward::ThrowPoint(s, e, 600, 0).x, s.x);
  EXPECT_EQ(Reward::ThrowPoint(s, e, 600, 1).y, e.y);
  // Halfway it is the middle raised by half the rise (y grows down).
  const Vec3 half = Reward::ThrowPoint(s, e, 600, 0.5f);
  EXPECT_FLOAT_EQ(half.x, 250);
  EXPECT_FLOAT_EQ(half.y, 700 - 300);

  OpenChest(0);
  Node& gem = Chest("reward_gem");
  EXPECT_FLOAT_EQ(gem.localScale.x, 1);
  const Vec3 goal = At("RewardUnlockPanel/posReward_gem").WorldPosition();
  EXPECT_NEAR(gem.WorldPosition().x, goal.x, 0.5f);
  EXPECT_NEAR(gem.WorldPosition().y, goal.y, 0.5f);
  EXPECT_TRUE(Chest("reward_gem/buttonGet").GetComponent<Button>()->interactable);
}

}  // namespace
}  // namespace glimmora
