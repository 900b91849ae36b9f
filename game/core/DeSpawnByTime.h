#pragma once
// Returns its object to its pool `time` seconds of game time after each showing. Hiding the
// object first ends the wait (it is then not returned by this component).
#include "engine/core/Component.h"

namespace glimmora {

class DeSpawnByTime : public Component {
 public:
  float time = 1.0f;

 protected:
  void OnShow() override;
};

}  // namespace glimmora
