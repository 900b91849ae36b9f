/*
 * Turns each helper call into a tween in the runner of the target's own tree and hands back a
 * small handle made of that runner and the new id. The placement helpers differ only in the part
 * of the node they name. Nothing moves or is read from the node here; the runner does both in a
 * later frame.
 */
#include "engine/core/Tween.h"

#include "engine/core/Tree.h"

namespace glimmora {
namespace {

Tween StartPlacement(Node& target, TweenPlacement placement, Vec3 end, float duration) {
  TweenRunner& runner = target.GetTree().tweens;
  return Tween(runner, runner.StartPlacement(target, placement, end, duration));
}

}  // namespace

Tween DoMove(Node& target, Vec3 worldEnd, float duration) {
  return StartPlacement(target, TweenPlacement::WorldPosition, worldEnd, duration);
}
Tween DoLocalMove(Node& target, Vec3 end, float duration) {
  return StartPlacement(target, TweenPlacement::LocalPosition, end, duration);
}
Tween DoScale(Node& target, Vec3 end, float duration) {
  return StartPlacement(target, TweenPlacement::LocalScale, end, duration);
}
Tween DoRotate(Node& target, Vec3 worldEnd, float duration) {
  return StartPlacement(target, TweenPlacement::WorldRotation, worldEnd, duration);
}
Tween DoLocalRotate(Node& target, Vec3 end, float duration) {
  return StartPlacement(target, TweenPlacement::LocalRotation, end, duration);
}

Tween DoShakeRotation(Node& target, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  TweenRunner& runner = target.GetTree().tweens;
  return Tween(runner, runner.StartShake(target, duration, TweenShake(strength, vibrato, randomness, fadeOut)));
}

// The getter and setter are moved into the tween's record and stay there until it is freed, so
// whatever they capture by reference must live at least that long.
Tween detail::StartValueTween(Node& target, TweenRunner::ValueGetter get, TweenRunner::ValueSetter set,
                              TweenChannels end, float duration) {
  TweenRunner& runner = target.GetTree().tweens;
  return Tween(runner, runner.StartValue(target, std::move(get), std::move(set), end, duration));
}

}  // namespace glimmora
