/*
 * Throws a reward from the chest to its goal and puts it back. OnCreate remembers the resting
 * place, StartMove runs the throw as a named routine, and ReverseAnim stops that routine before
 * restoring the place.
 */
#include "game/story/Reward.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/Tree.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UIManager.h"

namespace glimmora {

float WorldUnit() {
  UIManager* ui = UIManager::Instance();
  RectTransform* canvas = ui ? ui->Rect() : nullptr;
  if (!canvas) return 1;
  // Both ends of the canvas height go through the world matrix, so its scale counts: a height of
  // 1920 at scale 0.5 spans 960, making one unit 96.
  const Mat4 world = canvas->GetNode().WorldMatrix();
  const Vec3 top = world.TransformPoint({0, 0, 0});
  const Vec3 bottom = world.TransformPoint({0, canvas->Size().y, 0});
  return (bottom.y - top.y) / 10;
}

Vec3 Reward::ThrowPoint(Vec3 start, Vec3 end, float rise, float t) {
  const Vec3 control{(start.x + end.x) / 2, (start.y + end.y) / 2 - rise, (start.z + end.z) / 2};
  const float u = 1 - t;
  // At t = 0.5 the weights are 1/4, 1/2 and 1/4, so the curve passes half of `rise` above the
  // middle, not the full amount.
  return start * (u * u) + control * (2 * t * u) + end * (t * t);
}

void Reward::OnCreate() {
  if (const RectTransform* rect = GetNode().GetComponent<RectTransform>()) {
    posStart = {rect->anchoredPosition.x, rect->anchoredPosition.y, 0};
  }
  if (buttonGet) {
    buttonGet->AddListener([this] {
      // onclick is read at the press, so it can be assigned or replaced after creation.
      if (onclick) onclick();
    });
  }
}

void Reward::StartMove() {
  StopRoutine("throw");
  StartRoutine(Throw(), "throw");
}

Routine Reward::Throw() {
  Node& node = GetNode();
  const Vec3 start = node.WorldPosition();
  // Without a goal, start and end coincide and the reward rises and drops back in place.
  const Vec3 end = goalPos ? goalPos->WorldPosition() : start;
  const float rise = kThrowRise * WorldUnit();
  if (buttonGet) buttonGet->interactable = false;
  float elapsed = 0;
  while (elapsed <= kThrowSeconds) {
    const float t = elapsed / kThrowSeconds;
    node.SetWorldPosition(ThrowPoint(start, end, rise, t));
    node.localScale = {t, t, 1};
    co_await WaitNextFrame{};
    elapsed += static_cast<float>(GetTree().time.deltaTime);
  }
  // The loop ends past 0.75 s without drawing t = 1, so the final place and full scale are set
  // here.
  node.SetWorldPosition(end);
  node.localScale = {1, 1, 1};
  if (buttonGet) buttonGet->interactable = true;
}

void Reward::ActiveButtonGet(bool _active) {
  if (buttonGet) buttonGet->GetNode().SetActive(_active);
}

void Reward::ReverseAnim() {
  // A throw still running would overwrite the position and scale on its next frame.
  StopRoutine("throw");
  Node& node = GetNode();
  if (RectTransform* rect = node.GetComponent<RectTransform>()) rect->anchoredPosition = {posStart.x, posStart.y};
  node.localScale = {0, 0, 1};
  ActiveButtonGet(true);
}

}  // namespace glimmora
