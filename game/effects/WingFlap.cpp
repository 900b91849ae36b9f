/*
 * Swings a node's children on one shared sine, alternate children mirrored.
 */
#include "game/effects/WingFlap.h"

#include <cmath>
#include <numbers>

#include "engine/core/Node.h"
#include "engine/core/Tree.h"

namespace glimmora {

void WingFlap::OnFrame() {
  constexpr float kFlapsPerSecond = 2;
  // Scaling the step, not the total, lets speed change without a jump.
  phase += GetNode().GetTree().time.deltaTime * speed;
  const float wave = std::sin(phase * kFlapsPerSecond * 2 * std::numbers::pi_v<float>);
  float side = 1;
  for (Node* wing : GetNode().Children()) {
    wing->localRotation.z = side * swingDegrees * wave;
    side = -side;
  }
}

}  // namespace glimmora
