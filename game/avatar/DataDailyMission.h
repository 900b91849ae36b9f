#pragma once
// The day's missions as stored under "KEY_DATA_DAILY_MISSION": the three drawn missions (easy,
// medium, hard) with their progress, the all-missions goal, the day's piece reward (an empty
// piece list when none was drawn) and the local date of the draw.
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "game/avatar/DataItemUnlock.h"
#include "game/avatar/SO_DailyMission.h"

namespace glimmora {

struct DataMissionItem {
  int id = 0;
  int count = 0;  // progress; may pass `required`
  int required = 1;
  int rewardGem = 0;
  bool isDropItem = false;
  bool unlocked = false;  // the requirement was reached
  bool received = false;  // the reward was claimed
  std::string decription;

  // A fresh mission from its authored asset: no progress, nothing reached or claimed.
  static DataMissionItem From(const SO_DailyMission& mission) {
    return {.id = mission.id,
            .required = mission.required,
            .rewardGem = mission.rewardGem,
            .isDropItem = mission.isDropItem,
            .decription = mission.decription};
  }
};
GLIMMORA_RECORD(DataMissionItem, id, count, required, rewardGem, isDropItem, unlocked, received, decription)

struct DataDailyMission {
  std::vector<DataMissionItem> DataMissions;  // easy, medium, hard
  DataMissionItem DataDayMission;             // the all-missions goal
  glimmora::DataItemUnlock DataItemUnlock;    // the day's piece reward
  std::string dayMission;                     // the local date of the draw
};
GLIMMORA_RECORD(DataDailyMission, DataMissions, DataDayMission, DataItemUnlock, dayMission)

}  // namespace glimmora
