#pragma once
// One gem icon of the gem fly-in. The first time its icon is shown it waits a frame (so the
// layout has put it at its place in the burst pattern), then bursts out of the granting point
// to that place, drops into the gem counter's icon with the gem sound, shrinks back and hides.
// The icon must be a grandchild of the counter's icon: it moves up to it for the drop.
#include "engine/core/Component.h"

namespace glimmora {

class UiImage;

class CoinClaim : public Component {
 public:
  UiImage* icon = nullptr;  // the icon's own image, taken when the flight starts
  float endScale = 1;       // the icon's horizontal scale in the template, taken then too

 protected:
  void OnShow() override;

 private:
  Routine Fly();
  void DropIntoCounter();
  void Land();

  bool started = false;
};

}  // namespace glimmora
