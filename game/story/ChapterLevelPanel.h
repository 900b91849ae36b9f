#pragma once
// The level map of one chapter. Its screen comes later; until then it is a panel the navigator
// shows and hides.
#include "engine/core/Component.h"

namespace glimmora {

class ChapterLevelPanel : public Component {};

}  // namespace glimmora
