#pragma once
// Caps the frame rate when the screen tree is created.
#include "engine/core/Component.h"

namespace glimmora {

class TargetFrameRate : public Component {
 public:
  int framerateTarget = 60;

 protected:
  void OnCreate() override;
};

}  // namespace glimmora
