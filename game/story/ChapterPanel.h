#pragma once
// The chapter map of story mode. Its screen comes later; until then it is a panel the navigator
// shows and hides.
#include "engine/core/Component.h"

namespace glimmora {

class ChapterPanel : public Component {};

}  // namespace glimmora
