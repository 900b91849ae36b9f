#pragma once
// Builds the game's one screen tree, the way a layout editor would: the persistent managers
// first, then (as the screens arrive) every panel, each shown or hidden as the game starts.
#include "engine/core/Tree.h"

namespace glimmora {

void BuildScreenTree(Tree& tree);

}  // namespace glimmora
