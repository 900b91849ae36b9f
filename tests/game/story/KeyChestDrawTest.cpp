// What the nine chests of a key-chest visit hold.
#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/core/Random.h"
#include "game/avatar/UnlockItemManager.h"
#include "game/story/OpenChestController.h"
#include "tests/testkit/GameTest.h"

namespace glimmora {
namespace {

// Checks the draw behind a key-chest visit without its screen: a small tree holds the unlock
// records and the controller, with two sets that can still be won. A visit begins with SetData and
// then yields nine values, where 0 marks the chest with the item and the others are gems. The
// random seeds change from run to run, while the item's place and the gem total of 2300 must hold
// for each. Unlocking a set takes it out of the draw, and once none is left the item's chest pays
// gems too. The last cases cover the visit's keys and the stored first-visit mark.
class KeyChestDrawTest : public testkit::GameTest {
 protected:
  KeyChestDrawTest() {
    unlocks = &tree->CreateNode("UnlockItemManager").AddComponent<UnlockItemManager>();
    // Hair 11 to 13 and wings 6 to 7 wait for a reward.
    unlocks->dataIDReward.IDRewardDictionary = {{TypeItem::hair, {11, 13}}, {TypeItem::wings, {6, 7}}};
    controller = &tree->CreateNode("OpenChestController").AddComponent<OpenChestController>();
    controller->dataItemChest.ListDataItemUnlock = {Set(TypeItem::hair, 11), Set(TypeItem::wings, 6)};
  }

  // Two neighbouring pieces of one slot: Set(hair, 11) holds hair 11 and 12. Hair 13 also waits
  // for a reward but belongs to neither set of the fixture.
  static DataItemUnlock Set(TypeItem slot, int id) {
    DataItemUnlock set;
    set.ListItemsUnlock = {{slot, id, -1}, {slot, id + 1, -1}};
    return set;
  }

  // Begins a visit and opens all nine chests; the values in opening order.
  std::vector<int> OpenAll(bool firstVisit) {
    controller->SetData();
    // Set after SetData, so that the kind of visit is the one the test asked for while the nine
    // values are drawn.
    controller->firstTimeOpen = firstVisit;
    std::vector<int> values;
    for (int i = 0; i < OpenChestController::kChests; ++i) values.push_back(controller->GetRandomeValue());
    return values;
  }

  UnlockItemManager* unlocks = nullptr;
  OpenChestController* controller = nullptr;
};

TEST_F(KeyChestDrawTest, FirstVisitHidesTheItemInTheThirdChest) {
  for (int seed = 0; seed < 20; ++seed) {
    Random::Seed(static_cast<std::uint64_t>(seed));
    const std::vector<int> values = OpenAll(true);
    // Index 2 is the third chest. It holds the only 0, so the other eight chests make up the 2300.
    EXPECT_EQ(values[2], 0);
    EXPECT_EQ(std::count(values.begin(), values.end(), 0), 1);
    EXPECT_EQ(std::accumulate(values.begin(), values.end(), 0), 2300);
  }
}

TEST_F(KeyChestDrawTest, LaterVisitsHideItInTheFifthOrTheEighthWithEqualChance) {
  int fifth = 0;
  for (int seed = 0; seed < 200; ++seed) {
    Random::Seed(static_cast<std::uint64_t>(seed));
    const std::vector<int> values = OpenAll(false);
    // Stops the test unless there is exactly one 0, so the find below cannot run to the end of the
    // list.
    ASSERT_EQ(std::count(values.begin(), values.end(), 0), 1);
    const auto at = std::find(values.begin(), values.end(), 0) - values.begin();
    ASSERT_TRUE(at == 4 || at == 7) << "item in chest " << at + 1;
    fifth += at == 4;
    EXPECT_EQ(std::accumulate(values.begin(), values.end(), 0), 2300);
  }
  // An even chance gives about 100 of 200, with a standard deviation near 7, so these bounds lie
  // some four deviations out. The seeds are fixed, which makes the count repeatable.
  EXPECT_GT(fifth, 70);
  EXPECT_LT(fifth, 130);
}

TEST_F(KeyChestDrawTest, TheBestRewardIsASetNotYetUnlocked) {
  // With the hair set gone only the wings can be drawn, whatever the seed.
  unlocks->UnlockNewItem(Set(TypeItem::hair, 11));
  for (int seed = 0; seed < 10; ++seed) {
    Random::Seed(static_cast<std::uint64_t>(seed));
    controller->RandomItemsChest();
    ASSERT_TRUE(controller->dataItemUnlock);
    EXPECT_EQ(controller->dataItemUnlock->ListItemsUnlock.front().typeItem, TypeItem::wings);
  }
}

TEST_F(KeyChestDrawTest, WithEverySetUnlockedTheItemChestPaysGems) {
  unlocks->UnlockNewItem(controller->dataItemChest.ListDataItemUnlock);
  for (const bool firstVisit : {true, false}) {
    const std::vector<int> values = OpenAll(firstVisit);
    // No set is left to hold, so the chest that would have had the item pays kGemInsteadOfItem on
    // top of the 2300, on a first visit and on later ones alike.
    EXPECT_FALSE(controller->dataItemUnlock);
    EXPECT_EQ(std::count(values.begin(), values.end(), 0), 0);
    EXPECT_EQ(std::accumulate(values.begin(), values.end(), 0), 2300 + OpenChestController::kGemInsteadOfItem);
  }
}

TEST_F(KeyChestDrawTest, TheLastKeyRaisesTheEventOnce) {
  int raised = 0;
  Subscription subscription = OpenChestController::EventNotRemainKey.Subscribe([&raised](bool) { ++raised; });
  // Gives the visit its three keys; the third UseKey takes the last one and raises the event, the
  // first two must not.
  controller->ResetRemainKey();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(controller->CheckCanOpenChest());
    controller->UseKey();
  }
  EXPECT_FALSE(controller->CheckCanOpenChest());
  EXPECT_EQ(raised, 1);
}

TEST_F(KeyChestDrawTest, TheFirstVisitIsDecidedOncePerInstall) {
  // Nothing is stored yet, so this call sets the flag and stores 1; the second call finds that 1
  // and clears the flag.
  controller->SetFirstTimeOpenChest();
  EXPECT_TRUE(controller->firstTimeOpen);
  EXPECT_EQ(prefs->GetInt(OpenChestController::FIRST_TIME_OPEN_CHEST), 1);
  controller->SetFirstTimeOpenChest();
  EXPECT_FALSE(controller->firstTimeOpen);
}

}  // namespace
}  // namespace glimmora
