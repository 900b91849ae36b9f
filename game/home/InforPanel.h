#pragma once
// The player profile popup. Its content comes later; until then it opens and closes as an empty
// popup.
#include "game/core/Popup.h"

namespace glimmora {

class InforPanel : public Popup {};

}  // namespace glimmora
