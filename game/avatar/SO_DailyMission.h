#pragma once
// One authored daily mission: which kind of play it counts (progress reports name this id), how
// much of it is needed, and what it pays. The pools live under "SO_DATA/DataDailyMission/Easy",
// "…/Medium" and "…/Hard"; the all-missions goal is "SO_DATA/DataDailyMission/DataMissionDay",
// whose `required` is the number of missions to complete.
#include <string>

#include "engine/io/Json.h"

namespace glimmora {

struct SO_DailyMission {
  int id = 0;
  int required = 1;
  int rewardGem = 0;
  bool isDropItem = false;  // the hard row may pay the day's piece instead of diamonds
  std::string decription;   // localization key of the mission's text
};
GLIMMORA_RECORD(SO_DailyMission, id, required, rewardGem, isDropItem, decription)

// Why an authored mission cannot be played: nothing to count up to, or a negative reward.
std::string GlimmoraRecordCheck(const SO_DailyMission& mission);

}  // namespace glimmora
