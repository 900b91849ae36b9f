#pragma once
// The daily missions popup. Its content comes later; until then it opens and closes as an
// empty popup.
#include "game/core/Popup.h"

namespace glimmora {

class DailyMissionPanel : public Popup {};

}  // namespace glimmora
