#pragma once
// Why a rewarded video is requested. The reason travels with the request and names the
// placement the video is shown at; it never changes what happens.
#include <cstdint>
#include <string_view>

namespace glimmora {

enum class RewardFor : std::int32_t {
  BuyItem = 0,      // item grid: take a paid outfit piece
  EarnDiamond = 1,  // diamond shop: free diamonds
  GetKeys = 2,      // key-chest opening: more keys
  GetXReward = 3,   // reward multiplier bar
  DailyReward = 4,  // seven-day reward: claim a missed day
  FullSet = 5,      // diamond shop: a full outfit set
};

// The reason's name ("BuyItem"); "Unknown" for a number outside the list.
constexpr std::string_view RewardForName(RewardFor rewardFor) {
  switch (rewardFor) {
    case RewardFor::BuyItem:
      return "BuyItem";
    case RewardFor::EarnDiamond:
      return "EarnDiamond";
    case RewardFor::GetKeys:
      return "GetKeys";
    case RewardFor::GetXReward:
      return "GetXReward";
    case RewardFor::DailyReward:
      return "DailyReward";
    case RewardFor::FullSet:
      return "FullSet";
  }
  return "Unknown";
}

}  // namespace glimmora
