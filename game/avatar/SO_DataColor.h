#pragma once
// The colour set of one slot, authored at "SO_DATA/DataColor/DataColor_<slot>": the swatches of
// its palette in palette order. Colour id n of a piece of the slot is swatch n.
#include <vector>

#include "engine/io/Json.h"
#include "game/avatar/TypeColor.h"

namespace glimmora {

struct SO_DataColor {
  std::vector<TypeColor> typeColors;
};
GLIMMORA_RECORD(SO_DataColor, typeColors)

}  // namespace glimmora
