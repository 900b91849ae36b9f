#pragma once
// The level reward chest with its key box, multiplier bar and the key-chest screen, as one
// hidden full-screen panel drawn over the result screen. The result screen's builder takes the
// panel this returns as its `rewardUnlockPanel`.
#include "engine/core/Node.h"

namespace glimmora {

class RewardUnlockPanel;

RewardUnlockPanel& BuildRewardUnlockPanel(Node& canvas);

}  // namespace glimmora
