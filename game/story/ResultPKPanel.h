#pragma once
// The versus screen after a duel. Its screen comes later; until then it is a panel the navigator
// shows and hides.
#include "engine/core/Component.h"

namespace glimmora {

class ResultPKPanel : public Component {};

}  // namespace glimmora
