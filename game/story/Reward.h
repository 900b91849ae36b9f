#pragma once
// One reward the chest throws out (gems, the key or the piece): it flies from the chest to its
// place along a quadratic curve, growing from nothing, and then offers its collect button.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace glimmora {

class Button;

class Reward : public Component {
 public:
  static constexpr float kThrowSeconds = 0.75f;
  static constexpr float kThrowRise = 6;  // world units the curve's control point sits above the middle

  Button* buttonGet = nullptr;    // the collect button
  Node* goalPos = nullptr;        // where the reward lands
  std::function<void()> onclick;  // what collecting does; run by buttonGet
  Vec3 posStart;  // where it rests in the chest (its authored anchored position)

  // The throw from where the reward is now to goalPos.
  void StartMove();
  void ActiveButtonGet(bool _active);
  // Back in the chest: at posStart, at scale 0, collect button shown.
  void ReverseAnim();

  // The position `t` (0 to 1) along the throw from `start` to `end` whose control point sits
  // `rise` above their middle (y grows down).
  static Vec3 ThrowPoint(Vec3 start, Vec3 end, float rise, float t);

 protected:
  void OnCreate() override;

 private:
  Routine Throw();
};

// The length of one world unit in world space: the canvas is ten world units tall.
float WorldUnit();

}  // namespace glimmora
