#pragma once
// The seven-day reward popup. Its content comes later; until then it opens and closes as an
// empty popup.
#include "game/core/Popup.h"

namespace glimmora {

class DailyReward : public Popup {};

}  // namespace glimmora
