#pragma once
// A set of reward bundles as authored: the seven days of the daily reward, the daily missions'
// piece rewards, the key chest's candidate sets and the shop's outfit sets.
#include <vector>

#include "engine/io/Json.h"
#include "game/avatar/DataItemUnlock.h"

namespace glimmora {

struct SO_DataItemReward {
  std::vector<DataItemUnlock> ListDataItemUnlock;
};
GLIMMORA_RECORD(SO_DataItemReward, ListDataItemUnlock)

}  // namespace glimmora
