#pragma once
// The diamond shop popup. Its content comes later; until then it opens and closes as an empty
// popup.
#include "game/core/Popup.h"

namespace glimmora {

class ShopPanel : public Popup {};

}  // namespace glimmora
