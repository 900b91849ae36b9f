#pragma once
// The album of saved avatars. Its screen comes later; until then it is a panel the navigator
// shows and hides.
#include "engine/core/Component.h"

namespace glimmora {

class AlbumPanel : public Component {};

}  // namespace glimmora
