#pragma once
// The full-screen player of house videos (game/services/HouseVideoPanel.h), hidden until a video
// plays. It draws in its own layer above every screen and popup and below the offline overlay.
#include "engine/core/Node.h"

namespace glimmora {

class HouseVideoPanel;

HouseVideoPanel& BuildHouseVideoPanel(Node& canvas);

}  // namespace glimmora
