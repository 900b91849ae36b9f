#pragma once
// The avatar on the save screen: it draws the editor's own list and can be turned around.
#include "game/avatar/Character.h"

namespace glimmora {

class CharacterSaveAvatar : public Character {
 public:
  // Draws `_dataItemCharacter` itself (no copy), facing front.
  void ShowItem(OutfitRef _dataItemCharacter) {
    ShowOutfit(std::move(_dataItemCharacter));
    SwipeByValue(0);
  }
  // Turns the avatar to `rotate` degrees about the vertical axis (180: mirrored).
  void SwipeByValue(int rotate) { SetRotation(static_cast<float>(rotate)); }
};

}  // namespace glimmora
