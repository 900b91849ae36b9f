#pragma once
// Put on a button: each tap of it plays the light haptic pulse while vibration is on and the
// button is interactable. The button is the one on the same node, added when there is none.
#include "game/effects/ButtonBase.h"

namespace glimmora {

class ButtonVibrate : public ButtonBase {
 public:
  void OnClick() override;
};

}  // namespace glimmora
