#pragma once
// The level reward flags: whether each level's key and item reward have been collected from its
// chest. Stored as JSON under RewardUnlockManager::KEY_DATA_REWARD.
#include <vector>

#include "engine/io/Json.h"

namespace glimmora {

struct DataRewardLevel {
  bool isGetKey = false;
  bool isGetItem = false;
};
GLIMMORA_RECORD(DataRewardLevel, isGetKey, isGetItem)

struct DataRewardChapter {
  std::vector<DataRewardLevel> dataLevels;  // index = level number - 1
};
GLIMMORA_RECORD(DataRewardChapter, dataLevels)

struct DataReward {
  std::vector<DataRewardChapter> dataChapters;  // index = chapter number - 1
};
GLIMMORA_RECORD(DataReward, dataChapters)

}  // namespace glimmora
