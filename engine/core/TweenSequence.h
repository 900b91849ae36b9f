#pragma once
// A timeline of tweens that runs as one: steps placed one after another (Then), alongside the
// previous step (Join), and pauses (Delay).
//
//   Sequence(popup)
//       .Then(DoScale(panel, {1, 1, 1}, 0.3f).SetEase(Ease::OutBack))
//       .Join(TweenValue(panel, getOpacity, setOpacity, 1.0f, 0.2f))
//       .Delay(0.5f)
//       .Then(DoLocalMove(badge, {0, 40, 0}, 0.25f))
//       .OnComplete([this] { ShowButtons(); });
//
// Configure each step (ease, delay, completion action) before adding it; a step's delay counts
// as part of its place in the timeline. Only tweens started in the current frame can be steps.
// The sequence's own clock (game or real time) and delay drive every step; its completion
// action runs after the last step's. Killing the sequence kills its unfinished steps; destroying
// its owner node erases it with them, and a step whose target is destroyed is erased alone.
#include "engine/core/Tween.h"

namespace glimmora {

class TweenSequence : public TweenControls<TweenSequence> {
 public:
  TweenSequence() = default;
  TweenSequence(TweenRunner& runner, TweenId id) : TweenControls(runner, id) {}

  // Appends `step` after everything added so far.
  TweenSequence& Then(const Tween& step) { return Add(step, false); }
  // Runs `step` from the start of the previous step (a tween or a delay).
  TweenSequence& Join(const Tween& step) { return Add(step, true); }
  // Appends a pause.
  TweenSequence& Delay(float seconds);

 private:
  TweenSequence& Add(const Tween& step, bool join);
};

// A new, empty sequence kept by `owner`: it is erased when that node is destroyed.
TweenSequence Sequence(Node& owner);

}  // namespace glimmora
