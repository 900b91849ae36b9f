#pragma once
// The key-chest screen: nine chests on a 3 × 3 grid under the visit's best reward, with the
// buttons for more keys and for leaving. Hidden until the third key opens it.
#include "engine/core/Node.h"

namespace glimmora {

class OpenChestPanel;
struct ChestArt;

OpenChestPanel& BuildOpenChestPanel(Node& parent, const ChestArt& art);

}  // namespace glimmora
