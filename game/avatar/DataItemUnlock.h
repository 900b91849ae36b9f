#pragma once
// One reward bundle: the picture shown for it and the pieces it unlocks.
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "game/core/DataItemCharacter.h"

namespace glimmora {

struct Sprite;

struct DataItemUnlock {
  std::string spriteShow;      // asset path of the bundle's picture; empty: none
  DataItemCharacter itemShow;  // the piece shown when there is no picture
  Outfit ListItemsUnlock;      // the pieces the bundle unlocks

  // The bundle's picture, or else (none set, or it no longer loads) the catalog icon of
  // `itemShow`; none when neither exists.
  const Sprite* GetSprite() const;
};
GLIMMORA_RECORD(DataItemUnlock, spriteShow, itemShow, ListItemsUnlock)

}  // namespace glimmora
