#pragma once
// A pair of wing decorations that flap: each child swings about its own pivot, the first one way
// and the second the other, mirrored, on game time, `speed` times as fast as at rest.
#include "engine/core/Component.h"

namespace glimmora {

class WingFlap : public Component {
 public:
  float speed = 0.25f;
  float swingDegrees = 10;  // the largest turn either way
  float phase = 0;          // seconds into the flap

 protected:
  void OnFrame() override;
};

}  // namespace glimmora
