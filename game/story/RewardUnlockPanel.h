#pragma once
// The panel that holds the level reward chest, over the result screen. The result screen opens
// it once its star show is over; it hides itself when the reward step is over (the multiplier
// bar was declined or has paid out).
#include "engine/core/Component.h"

namespace glimmora {

class Chest;

class RewardUnlockPanel : public Component {
 public:
  Chest* chest = nullptr;

  // Shows the panel and fills the chest for a result of `starWin` stars (0 to 3).
  void Show(int starWin);

 protected:
  void OnCreate() override;
};

}  // namespace glimmora
