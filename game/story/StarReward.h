#pragma once
// One star of the result screen: a won star bursts in gold with its chime, a missed one puffs
// grey in silence. Hiding the star hides both.
#include "engine/core/Component.h"

namespace glimmora {

class UiParticles;

class StarReward : public Component {
 public:
  UiParticles* starWin = nullptr;   // authored; its node also holds the gold star
  UiParticles* starLose = nullptr;  // authored; its node also holds the grey star

  void PlayParticle(bool isStarWin);

 protected:
  void OnHide() override;
};

}  // namespace glimmora
