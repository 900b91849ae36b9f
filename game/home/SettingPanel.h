#pragma once
// The settings popup. Its content comes later; until then it opens and closes as an empty popup.
#include "game/core/Popup.h"

namespace glimmora {

class SettingPanel : public Popup {};

}  // namespace glimmora
