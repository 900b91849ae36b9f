/*
 * Two loops share `currentPos`: OnFrame pulls it towards 0 and writes it to the scale, while Kick
 * pushes it back up.
 */
#include "game/effects/SpringEffectOption.h"

#include "engine/core/Node.h"
#include "engine/core/Tree.h"

namespace glimmora {

void SpringEffectOption::OnCreate() {
  yRoot = GetNode().WorldPosition().y;
  posTarget = yRoot;
}

void SpringEffectOption::OnFrame() {
  SpringFeel::CalcDampedSpringMotionParams(tDamped, GetTree().time.deltaTime, frequency, dampingRatio);
  SpringFeel::UpdateDampedSpringMotion(currentPos, vel, 0, tDamped);
  GetNode().localScale = {1 - currentPos, 1 + currentPos, 1};
}

void SpringEffectOption::MakeEffect() {
  StopRoutine(corEffect);
  corEffect = StartRoutine(Kick());
}

Routine SpringEffectOption::Kick() {
  constexpr float kKick = 0.03f;
  constexpr int kKickFrames = 5;
  constexpr float kPause = 3;
  for (;;) {
    for (int i = 0; i < kKickFrames; ++i) {
      // `vel` is left alone, so the spring's motion carries through the five frames; an amount of
      // 0.03 gives scale (0.97, 1.03, 1).
      currentPos = kKick;
      co_await WaitEndOfFrame();
    }
    co_await WaitSeconds{kPause};
  }
}

}  // namespace glimmora
