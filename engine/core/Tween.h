#pragma once
// Tweens: animate one value of a node from its current value (read when the tween starts, after
// its delay) to an end value over a duration.
//
//   DoScale(icon, {1.2f, 1.2f, 1}, 0.25f).SetEase(Ease::OutBack).OnComplete([this] { Pop(); });
//   TweenValue(panel, [&g] { return g.opacity; }, [&g](float a) { g.opacity = a; }, 0.0f, 0.3f);
//
// A tween runs on game time (scaled by Time::timeScale) unless SetUnscaled(true) puts it on real
// time, uses kDefaultEase unless SetEase names another curve, and first moves in the tween phase
// of the frame after the one it was started in. Handles are small values that stay safe after
// their tween has ended (every call then does nothing) for as long as the tree lives.
// A tween ends without its completion action when its target node is destroyed.
#include <functional>
#include <type_traits>

#include "engine/core/Easing.h"
#include "engine/core/Math.h"
#include "engine/core/TweenRunner.h"

namespace glimmora {

class Node;

// The settings every tween handle has, Tween and TweenSequence alike.
template <class Self>
class TweenControls {
 public:
  // Waits this long (on the tween's clock) before reading the start value and moving.
  Self& SetDelay(float seconds) {
    if (runner) runner->SetDelay(id, seconds);
    return Me();
  }
  // Runs on real time, untouched by the time scale.
  Self& SetUnscaled(bool unscaled = true) {
    if (runner) runner->SetUnscaled(id, unscaled);
    return Me();
  }
  // Runs once when the tween reaches its end (not when it is killed without completing).
  Self& OnComplete(std::function<void()> action) {
    if (runner) runner->SetOnComplete(id, std::move(action));
    return Me();
  }
  // Ends the tween where it is, or with `complete` at its end value and with its completion action.
  void Kill(bool complete = false) {
    if (runner) runner->Kill(id, complete);
  }
  bool IsActive() const { return runner && runner->IsActive(id); }

 protected:
  TweenControls() = default;
  TweenControls(TweenRunner& runner, TweenId id) : runner(&runner), id(id) {}

  TweenRunner* runner = nullptr;
  TweenId id;

 private:
  friend class TweenSequence;
  Self& Me() { return static_cast<Self&>(*this); }
};

class Tween : public TweenControls<Tween> {
 public:
  Tween() = default;
  Tween(TweenRunner& runner, TweenId id) : TweenControls(runner, id) {}

  Tween& SetEase(Ease ease) {
    if (runner) runner->SetEase(id, ease);
    return *this;
  }
};

// Placement tweens. Rotations are Euler degrees; world ones follow Node::SetWorldRotation.
Tween DoMove(Node& target, Vec3 worldEnd, float duration);
Tween DoLocalMove(Node& target, Vec3 end, float duration);
Tween DoScale(Node& target, Vec3 end, float duration);
Tween DoRotate(Node& target, Vec3 worldEnd, float duration);
Tween DoLocalRotate(Node& target, Vec3 end, float duration);
// Shakes the local rotation by up to `strength` degrees per axis, `vibrato` swings a second, each
// turned aside from a straight reversal by up to `randomness` degrees (0..180), dying away when
// `fadeOut`; it ends at the rotation it started from (see TweenShake). A shake keeps a steady
// pace, so it uses no easing curve.
Tween DoShakeRotation(Node& target, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);

namespace detail {
Tween StartValueTween(Node& target, TweenRunner::ValueGetter get, TweenRunner::ValueSetter set, TweenChannels end,
                      float duration);
}

// Animates any float, Vec2, Vec3 or Color through a getter and a setter (opacity, anchored
// position, colour, ...). `target` is the node the value belongs to: the tween ends with it.
template <class T>
Tween TweenValue(Node& target, std::type_identity_t<std::function<T()>> getter,
                 std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
  static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                    std::is_same_v<T, Color>,
                "TweenValue animates a float, Vec2, Vec3 or Color");
  return detail::StartValueTween(
      target, [get = std::move(getter)] { return ToChannels(get()); },
      [set = std::move(setter)](const TweenChannels& value) { set(FromChannels<T>(value)); }, ToChannels(end),
      duration);
}

}  // namespace glimmora
