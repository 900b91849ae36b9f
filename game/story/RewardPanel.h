#pragma once
// The level reward after a duel. Its screen comes later; until then showing the reward shows
// the panel.
#include "engine/core/Component.h"
#include "game/core/DataItemCharacter.h"

namespace glimmora {

class RewardPanel : public Component {
 public:
  // Shows the reward for the player's and the rival's totals and the player's outfit.
  void Show(float pointCharacter, float pointBot, OutfitRef dataItemCharacter);
};

}  // namespace glimmora
