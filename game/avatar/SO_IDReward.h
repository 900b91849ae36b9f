#pragma once
// Per slot, the id range of pieces that stay locked until a reward unlocks them. Authored as
// {"IDRewardDictionary":[{"typeItem":1,"limitReward":{"idMin":10,"idMax":20}}, ...]}.
#include <vector>

#include "engine/io/Json.h"
#include "game/core/TypeItem.h"

namespace glimmora {

struct LimitReward {
  int idMin = 0;
  int idMax = -1;  // inclusive; -1: no piece of the slot is reward-locked
};
GLIMMORA_RECORD(LimitReward, idMin, idMax)

// One entry of the slot → range map.
struct LimitRewardEntry {
  TypeItem typeItem = TypeItem::skin;
  LimitReward limitReward;
};
GLIMMORA_RECORD(LimitRewardEntry, typeItem, limitReward)

struct SO_IDReward {
  static constexpr const char* kPath = "SO_DATA/IDReward/DataIDReward";

  std::vector<LimitRewardEntry> IDRewardDictionary;

  // The range of `typeItem`, or none when the slot has no entry.
  const LimitReward* Find(TypeItem typeItem) const {
    for (const LimitRewardEntry& entry : IDRewardDictionary) {
      if (entry.typeItem == typeItem) return &entry.limitReward;
    }
    return nullptr;
  }
};
GLIMMORA_RECORD(SO_IDReward, IDRewardDictionary)

}  // namespace glimmora
