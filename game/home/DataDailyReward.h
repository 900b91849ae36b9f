#pragma once
// The stored record of the seven-day reward: one entry per day, index 0 = day 1. Only `claimed`
// is kept as it was; the other states follow the date and are worked out again whenever they
// are shown.
#include <cstdint>
#include <vector>

#include "engine/io/Json.h"

namespace glimmora {

enum class DailyRewardStatus : std::int32_t { current = 0, claimed = 1, unclaimed = 2, undue = 3 };

struct DataItemDailyReward {
  DailyRewardStatus status = DailyRewardStatus::undue;
};
GLIMMORA_RECORD(DataItemDailyReward, status)

struct DataDailyReward {
  std::vector<DataItemDailyReward> dataItemDaily;
};
GLIMMORA_RECORD(DataDailyReward, dataItemDaily)

}  // namespace glimmora
