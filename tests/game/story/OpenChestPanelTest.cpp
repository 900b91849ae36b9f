// The key-chest screen: three keys a visit, more for a video, all nine chests.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/avatar/DataGem.h"
#include "game/avatar/UnlockItemManager.h"
#include "game/story/BoxKey.h"
#include "game/story/OpenChestController.h"
#include "game/story/RewardController.h"
#include "tests/game/story/ChestScreensTest.h"

namespace glimmora {
namespace {

class OpenChestPanelTest : public testkit::ChestScreensTest {
 protected:
  OpenChestPanelTest() {
    // The third key arrives.
    prefs->SetInt(BoxKey::KEY_DATA_KEY, 2);
    OpenChest(2);
    Collect("reward_key");
    Seconds(1.5);
  }

  Node& ChestButton(int n) { return At("RewardUnlockPanel/OpenChestPanel/chests/ItemChest_" + std::to_string(n)); }
  void OpenChestNumber(int n) {
    Tap(ChestButton(n));
    Seconds(1.2);
    // The item's showcase stops game time until it is closed.
    if (Shown("UnlockItemPanel")) {
      Seconds(2.5);
      Tap(At("UnlockItemPanel/board/buttonX"));
      Seconds(0.7);
    }
  }
  void WatchVideo() {
    Tap(At("RewardUnlockPanel/OpenChestPanel/buttonGetKeys"));
    Seconds(5.2);
    Tap(At("HouseVideoPanel/buttonClose"));
    Seconds(0.5);
  }
};

TEST_F(OpenChestPanelTest, ThreeKeysOpenThreeChestsThenMoreKeysAreOffered) {
  ASSERT_TRUE(Shown("RewardUnlockPanel/OpenChestPanel"));
  EXPECT_TRUE(Shown("RewardUnlockPanel/OpenChestPanel/buttonNothanks"));
  EXPECT_FALSE(Shown("RewardUnlockPanel/OpenChestPanel/buttonGetKeys"));
  for (int n = 1; n <= 3; ++n) OpenChestNumber(n);
  EXPECT_EQ(OpenChestController::Instance()->countOpen, 3);
  EXPECT_TRUE(Shown("RewardUnlockPanel/OpenChestPanel/buttonGetKeys"));
  // An opened chest and a chest without a key do nothing.
  EXPECT_FALSE(ChestButton(1).GetComponent<Button>()->interactable);
  Tap(ChestButton(4));
  Seconds(0.5);
  EXPECT_EQ(OpenChestController::Instance()->countOpen, 3);

  // Declining locks the key box and closes the screen.
  Seconds(3);
  Tap(At("RewardUnlockPanel/OpenChestPanel/buttonNothanks"));
  Seconds(0.1);
  EXPECT_FALSE(Shown("RewardUnlockPanel/OpenChestPanel"));
}

TEST_F(OpenChestPanelTest, VideosBringKeysUntilAllNineAreOpenThenTheScreenCloses) {
  const int gems = DataGem::GEM();
  for (int n = 1; n <= 9; ++n) {
    if (n == 4 || n == 7) {
      WatchVideo();
      EXPECT_FALSE(Shown("RewardUnlockPanel/OpenChestPanel/buttonGetKeys"));
      EXPECT_FALSE(Shown("RewardUnlockPanel/OpenChestPanel/buttonNothanks"));
    }
    OpenChestNumber(n);
  }
  Seconds(4);
  EXPECT_FALSE(Shown("RewardUnlockPanel/OpenChestPanel"));
  // The first visit: eight gem values and the item in the third chest.
  Seconds(3);
  EXPECT_EQ(DataGem::GEM() - gems, 2300);
  const DataItemCharacter& first = OpenChestController::Instance()->dataItemUnlock->ListItemsUnlock.front();
  EXPECT_TRUE(UnlockItemManager::Instance()->CheckItemIsUnlock(first.typeItem, first.idItem));
}

TEST_F(OpenChestPanelTest, ASecondVisitSpendsTheKeyBoxsKeysAgain) {
  BoxKey& box = *RewardController::Instance()->boxKey;
  OpenChestNumber(1);
  EXPECT_EQ(box.remainKeyOpenChest, 2);
  Seconds(3);
  Tap(At("RewardUnlockPanel/OpenChestPanel/buttonNothanks"));
  Panel().GetNode().SetActive(false);
  // Level 2's key is the next third key.
  prefs->SetInt(BoxKey::KEY_DATA_KEY, 2);
  StoryLevelPanel::levelStory = 2;
  OpenChest(2);
  Collect("reward_key");
  Seconds(1.5);
  ASSERT_TRUE(Shown("RewardUnlockPanel/OpenChestPanel"));
  OpenChestNumber(1);
  EXPECT_EQ(box.remainKeyOpenChest, 2);
  EXPECT_FLOAT_EQ(box.ListKeys[2]->GetNode().localScale.x, 0);
}

}  // namespace
}  // namespace glimmora
