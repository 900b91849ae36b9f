#pragma once
// The player's or the rival's avatar on the duel result screen: it draws the list it is given.
#include "game/avatar/Character.h"

namespace glimmora {

class CharacterPK : public Character {
 public:
  // Draws `_dataItemCharacter` itself (no copy).
  void ShowPK(OutfitRef _dataItemCharacter) { ShowOutfit(std::move(_dataItemCharacter)); }
};

}  // namespace glimmora
