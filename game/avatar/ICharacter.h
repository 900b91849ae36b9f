#pragma once
// What the item grid and the palette dress: an avatar that takes one piece at a time.
#include "game/core/TypeItem.h"

namespace glimmora {

class ICharacter {
 public:
  // Puts piece `idItem` of the slot on the avatar in colour `idColor` (-1: none) and redraws;
  // `idItem` -1 empties the slot.
  virtual void AddSkin(TypeItem typeItem, int idItem, int idColor) = 0;

 protected:
  ~ICharacter() = default;
};

}  // namespace glimmora
