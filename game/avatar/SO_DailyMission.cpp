/*
 * Checks an authored mission's numbers, returning the first problem found or empty text when both
 * pass.
 */
#include "game/avatar/SO_DailyMission.h"

namespace glimmora {

std::string GlimmoraRecordCheck(const SO_DailyMission& mission) {
  if (mission.required < 1) return "required must be at least 1";
  if (mission.rewardGem < 0) return "rewardGem must not be negative";
  return {};
}

}  // namespace glimmora
