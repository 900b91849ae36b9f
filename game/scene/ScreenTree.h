#pragma once
// Builds the game's one screen tree, the way a layout editor would: the persistent managers
// first, then the root canvas with the navigator and every panel, each shown or hidden as the
// game starts (only the loading screen shows, with the offline overlay idle above it).
#include "engine/core/Math.h"
#include "engine/core/Tree.h"

namespace glimmora {

class EventSystem;

// `screenPixels` is the size of the screen the canvas starts on: the tablet scaling rule reads
// it when the tree is created (and again whenever the canvas is told of another size).
void BuildScreenTree(Tree& tree, Vec2 screenPixels);

// The tap feedback above every screen: a click and a burst of sparkles wherever the finger
// lands, read from `events` (the input of the screen the tree is shown on).
void BuildClickPanel(Tree& tree, const EventSystem& events);

}  // namespace glimmora
