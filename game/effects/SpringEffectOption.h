#pragma once
// Squash and stretch: a damped spring drives a stretch amount towards 0 every frame, and the
// object's local scale follows it as (1 - amount, 1 + amount, 1). MakeEffect starts a kick that
// keeps setting the amount to 0.03 for five frames, every 3 s of game time, so the object
// stretches upward and wobbles back. Layouts and animation events bind MakeEffect/StopEffect.
#include "engine/core/Component.h"
#include "game/core/SpringFeel.h"

namespace glimmora {

class SpringEffectOption : public Component {
 public:
  SpringFeel::tDampedSpringMotionParams tDamped;
  float frequency = 15;       // ω, radians per second
  float dampingRatio = 0.5f;  // ζ: below 1, it overshoots and wobbles
  float currentPos = 0;       // the stretch amount
  float vel = 0;
  // The object's vertical world position when created; kept for bindings, the wobble itself
  // only changes the scale.
  float yRoot = 0;
  float posTarget = 0;
  RoutineHandle corEffect;  // the running kick

  // Starts the repeating kick (a running one is replaced, so kicks never pile up).
  void MakeEffect();
  // Does nothing: the kick runs until the object is hidden. Layouts bind it all the same.
  void StopEffect() {}

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  Routine Kick();
};

}  // namespace glimmora
