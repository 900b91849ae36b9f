#pragma once
// The styling duel against the level's rival. Its screen comes later; until then starting a
// duel shows the panel.
#include "engine/core/Component.h"

namespace glimmora {

class CreateAvatarPKPanel : public Component {
 public:
  // Starts the duel of the level being played.
  void StartGame();
};

}  // namespace glimmora
