#pragma once
// The state of one visit to the key-chest screen and what each opened chest holds: eight gem
// values and the visit's best reward, an item set drawn from those not yet unlocked. When every
// candidate set is unlocked already there is no item, and its chest pays kGemInsteadOfItem.
#include <optional>
#include <vector>

#include "engine/core/Subject.h"
#include "game/avatar/DataItemUnlock.h"
#include "game/avatar/SO_DataItemReward.h"
#include "game/core/SingletonDontDestroy.h"

namespace glimmora {

class OpenChestController : public SingletonDontDestroy<OpenChestController> {
 public:
  static constexpr const char* FIRST_TIME_OPEN_CHEST = "FIRST_TIME_OPEN_CHEST";
  static constexpr const char* kDataItemChestPath = "SO_DATA/DataItemReward/DataItemChest";
  static constexpr int kChests = 9;
  static constexpr int kKeysPerVisit = 3;
  static constexpr int kGemInsteadOfItem = 350;

  SO_DataItemReward dataItemChest;               // the candidate item sets
  std::optional<DataItemUnlock> dataItemUnlock;  // the visit's best reward; none: all are unlocked
  std::vector<int> AllValueChest{250, 250, 250, 250, 300, 300, 350, 350};
  std::vector<int> ListRemainValueChest;
  int countOpen = 0;
  int remainKey = kKeysPerVisit;
  bool isUnlockedItem = false;
  bool firstTimeOpen = false;

  // Raised when the last key of the visit is spent.
  static inline Subject<bool> EventNotRemainKey;

  void SetFirstTimeOpenChest();
  // Draws the visit's best reward among the candidate sets whose first piece is still locked.
  void RandomItemsChest();
  void ResetValueChest();
  void SetData();
  void ResetRemainKey() { remainKey = kKeysPerVisit; }
  bool CheckCanOpenChest() const { return remainKey > 0; }
  // What the next chest opened holds: gems, or 0 for the item.
  int GetRandomeValue();
  void UseKey();

 protected:
  void OnCreate() override;

 private:
  // The item's chest when there is an item; otherwise it pays kGemInsteadOfItem.
  int ItemOrGems() const { return dataItemUnlock ? 0 : kGemInsteadOfItem; }
};

}  // namespace glimmora
