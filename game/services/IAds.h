#pragma once
// The rewarded-video adapter as AdsManager sees it: the one piece of code that talks to the
// video service.
#include "game/services/RewardFor.h"

namespace glimmora {

class IAds {
 public:
  virtual ~IAds() = default;
  // Starts the video service (once the player's consent allows ads).
  virtual void InitMediation() = 0;
  // Plays a rewarded video if one is loaded; otherwise tells the player none is available.
  virtual void ShowVideo(RewardFor rewardFor) = 0;
};

}  // namespace glimmora
