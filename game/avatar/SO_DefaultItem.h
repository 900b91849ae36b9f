#pragma once
// An authored outfit: the default outfit of the character views ("SO_DATA/DefaultItem/DataDefault"),
// the pieces without colour variants ("SO_DATA/DefaultItem/ItemDontHaveColor") and the story
// speakers' outfits.
#include "engine/io/Json.h"
#include "game/core/DataItemCharacter.h"

namespace glimmora {

struct SO_DefaultItem {
  static constexpr const char* kDefaultOutfitPath = "SO_DATA/DefaultItem/DataDefault";
  static constexpr const char* kItemDontHaveColorPath = "SO_DATA/DefaultItem/ItemDontHaveColor";

  Outfit data;
};
GLIMMORA_RECORD(SO_DefaultItem, data)

}  // namespace glimmora
