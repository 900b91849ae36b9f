/*
 * Passes sequence edits to the runner by id; without a runner they do nothing, and the handle
 * still comes back for chaining.
 */
#include "engine/core/TweenSequence.h"

#include "engine/core/Log.h"
#include "engine/core/Tree.h"

namespace glimmora {

TweenSequence& TweenSequence::Delay(float seconds) {
  if (runner) runner->AddDelay(id, seconds);
  return *this;
}

TweenSequence& TweenSequence::Add(const Tween& step, bool join) {
  if (!runner || !step.runner) return *this;
  // Only the step's id is passed on, so both must share one runner.
  if (step.runner != runner) {
    Log::Error("Tween couldn't be added to a sequence of another tree");
    return *this;
  }
  runner->AddStep(id, step.id, join);
  return *this;
}

TweenSequence Sequence(Node& owner) {
  TweenRunner& runner = owner.GetTree().tweens;
  return TweenSequence(runner, runner.StartSequence(owner));
}

}  // namespace glimmora
