#pragma once
// The no-piece button that starts the grid of a slot that may be left empty.
#include "game/editor/ButtonItem.h"

namespace glimmora {

class ButtonNone : public ButtonItem {
 public:
  ButtonNone() { idItem = -1; }

  void OnClick() override {
    if (isClicking) return;
    if (onclick) onclick();
    SetActiveClicking(true);
  }
};

}  // namespace glimmora
