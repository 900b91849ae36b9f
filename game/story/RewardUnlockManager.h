#pragma once
// The level reward flags: per level, whether its chest's key and item reward were collected.
// Read once during the loading screen; written only by SaveData.
#include "game/core/SingletonDontDestroy.h"
#include "game/story/DataReward.h"

namespace glimmora {

class RewardUnlockManager : public SingletonDontDestroy<RewardUnlockManager> {
 public:
  static constexpr const char* KEY_DATA_REWARD = "KEY_DATA_REWARD";
  // Where stored text that cannot be read is kept.
  static constexpr const char* KEY_DATA_REWARD_UNREADABLE = "KEY_DATA_REWARD_UNREADABLE";

  DataReward data;

  // The stored record, extended to the chapter and level counts; a fresh one when absent or
  // unreadable (unreadable text is kept under the backup key, with one error line).
  void LoadData();
  // Both flags false for every level; not stored.
  static DataReward CreateNewData();
  // Stores the record and flushes.
  void SaveData();
  // The level's flags (chapter and level numbers from 1, within the counts).
  DataRewardLevel& LoadDataRewardLevelById(int chapterLevel, int storyLevel);
};

}  // namespace glimmora
