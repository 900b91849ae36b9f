#pragma once
// The avatar on the level reward screen: it draws the list it is given.
#include "game/avatar/Character.h"

namespace glimmora {

class CharacterReward : public Character {
 public:
  // Draws `_dataItemCharacter` itself (no copy).
  void ShowItem(OutfitRef _dataItemCharacter) { ShowOutfit(std::move(_dataItemCharacter)); }
};

}  // namespace glimmora
