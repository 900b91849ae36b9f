#pragma once
// The pieces unlocked by rewards (chests, daily rewards, missions, shop bundles), which of them
// the player has tried on, and the id ranges of pieces that need such an unlock. Both lists are
// texts of unlock keys each followed by "; " ("#12_hair; #3_wings; "), in the order added; they
// only grow, and a key may occur twice.
#include <string>
#include <vector>

#include "game/avatar/DataItemUnlock.h"
#include "game/avatar/SO_IDReward.h"
#include "game/core/SingletonDontDestroy.h"

namespace glimmora {

class UnlockItemManager : public SingletonDontDestroy<UnlockItemManager> {
 public:
  static constexpr const char* KEY_DATA_UNLOCK_ITEM = "KEY_DATA_UNLOCK_ITEM";
  static constexpr const char* KEY_DATA_USE_UNLOCK_ITEM = "KEY_DATA_USE_UNLOCK_ITEM";

  SO_IDReward dataIDReward;       // authored: per slot, the ids locked until a reward unlocks them
  std::string ListItemsUnlocked;  // every piece unlocked
  std::string ListUseUnlockItem;  // the unlocked pieces tapped at least once

  // Reads both lists from the store (a missing key keeps the list as it is); entries that name
  // no piece are logged.
  void LoadData();
  // Stores both lists and flushes.
  void SaveData();

  // Adds every piece of the bundle(s) to ListItemsUnlocked, in order, then saves once.
  void UnlockNewItem(const DataItemUnlock& dataItemUnlock);
  void UnlockNewItem(const std::vector<DataItemUnlock>& ListDataItemUnlock);

  // True when the piece is outside its slot's reward range or has been unlocked. A slot without
  // a range is logged and counts as not reward-locked.
  bool CheckItemIsUnlock(TypeItem typeItem, int id) const;
  // True when the piece was unlocked and not yet tapped.
  bool CheckItemNew(TypeItem typeItem, int id) const;
  // Marks an unlocked piece as tapped (and saves); nothing for a piece never unlocked.
  void UseNewUnlockItem(TypeItem typeItem, int id);

  // The pieces of ListItemsUnlocked in order; entries that name no piece are logged and skipped.
  Outfit ListItemUnlock() const;

 private:
  void AppendPieces(const DataItemUnlock& dataItemUnlock);
};

}  // namespace glimmora
