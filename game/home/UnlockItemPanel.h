#pragma once
// The showcase of newly unlocked pieces. Its content comes later; until then it opens and
// closes as an empty popup.
#include "game/core/Popup.h"

namespace glimmora {

class UnlockItemPanel : public Popup {};

}  // namespace glimmora
