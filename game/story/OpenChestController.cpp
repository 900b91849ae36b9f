/*
 * Deals out the contents of the nine chests over one visit. SetData draws the item set and refills
 * the gem values; each opening then calls GetRandomeValue and UseKey, in that order. Refilling the
 * keys alone leaves countOpen and the remaining values as they are, so the deal goes on where it
 * stopped.
 */
#include "game/story/OpenChestController.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/PrefsStore.h"
#include "game/avatar/UnlockItemManager.h"

namespace glimmora {

void OpenChestController::OnCreate() {
  if (auto sets = AssetLoader::Main().LoadRecord<SO_DataItemReward>(kDataItemChestPath)) {
    dataItemChest = std::move(*sets);
  } else {
    Log::Error(std::string("No key-chest item sets at ") + kDataItemChestPath + ": every chest pays gems");
  }
}

void OpenChestController::SetFirstTimeOpenChest() {
  PrefsStore& prefs = PrefsStore::Main();
  // The key is stored straight away, so a second call already clears firstTimeOpen.
  firstTimeOpen = !prefs.HasKey(FIRST_TIME_OPEN_CHEST);
  if (firstTimeOpen) {
    prefs.SetInt(FIRST_TIME_OPEN_CHEST, 1);
    prefs.Flush();
  }
}

void OpenChestController::RandomItemsChest() {
  const UnlockItemManager* unlocks = UnlockItemManager::Instance();
  std::vector<const DataItemUnlock*> candidates;
  for (const DataItemUnlock& set : dataItemChest.ListDataItemUnlock) {
    // front() below needs at least one piece.
    if (set.ListItemsUnlock.empty()) continue;
    const DataItemCharacter& first = set.ListItemsUnlock.front();
    if (unlocks && !unlocks->CheckItemIsUnlock(first.typeItem, first.idItem)) candidates.push_back(&set);
  }
  if (candidates.empty()) {
    dataItemUnlock.reset();
    return;
  }
  dataItemUnlock = *candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

void OpenChestController::ResetValueChest() {
  ListRemainValueChest = AllValueChest;
  countOpen = 0;
}

void OpenChestController::SetData() {
  RandomItemsChest();
  ResetValueChest();
}

int OpenChestController::GetRandomeValue() {
  const int n = ++countOpen;
  if (firstTimeOpen) {
    if (n == 3) return ItemOrGems();
  } else {
    // The toss and the flip give the item to exactly one of chests 5 and 8: true here opens it now
    // and turns false at 8; false pays gems now and turns true at 8.
    if (n == 5) isUnlockedItem = Random::Range(0, 2) == 0;
    if (n == 8) isUnlockedItem = !isUnlockedItem;
    if (isUnlockedItem && (n == 5 || n == 8)) return ItemOrGems();
  }
  if (ListRemainValueChest.empty()) return kGemInsteadOfItem;  // more openings than chests
  const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(ListRemainValueChest.size())));
  const int value = ListRemainValueChest[pick];
  ListRemainValueChest.erase(ListRemainValueChest.begin() + static_cast<std::ptrdiff_t>(pick));
  return value;
}

void OpenChestController::UseKey() {
  const bool last = remainKey == 1;
  --remainKey;
  // Published after the decrement, so listeners find no key left.
  if (last) EventNotRemainKey.Publish(true);
}

}  // namespace glimmora
