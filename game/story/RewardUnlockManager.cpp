/*
 * Keeps the reward flags in `data` and leaves loading, creating and saving to the shared
 * story-record helpers.
 */
#include "game/story/RewardUnlockManager.h"

#include "game/story/StoredStoryRecord.h"

namespace glimmora {

void RewardUnlockManager::LoadData() { data = LoadStoryRecord<DataReward>(KEY_DATA_REWARD, KEY_DATA_REWARD_UNREADABLE); }

DataReward RewardUnlockManager::CreateNewData() { return FreshStoryRecord<DataReward>(); }

void RewardUnlockManager::SaveData() { SaveStoryRecord(KEY_DATA_REWARD, data); }

// Numbers from 1 become indexes from 0: chapter 2, level 5 is dataChapters[1].dataLevels[4]. The
// reference points into `data`, so a changed flag is stored at the next SaveData.
DataRewardLevel& RewardUnlockManager::LoadDataRewardLevelById(int chapterLevel, int storyLevel) {
  return data.dataChapters[static_cast<std::size_t>(chapterLevel - 1)]
      .dataLevels[static_cast<std::size_t>(storyLevel - 1)];
}

}  // namespace glimmora
