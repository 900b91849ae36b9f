#include "game/effects/CoinClaim.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/core/AudioManager.h"
#include "game/core/StaticField.h"

namespace glimmora {
namespace {

constexpr float kStartOpacity = 0.8f;
constexpr float kFadeInSeconds = 0.3f;  // real time
constexpr float kSwell = 1.3f;          // the icon grows by this much while it bursts out
constexpr float kSwellSeconds = 0.29f;
constexpr float kBurstSeconds = 0.7f;  // real time
constexpr float kDropSeconds = 0.4f;
constexpr float kShrinkSeconds = 0.1f;  // real time

Vec3 ScaleOf(const Mat4& m) {
  auto column = [&m](int c) {
    return std::sqrt(m.m[c][0] * m.m[c][0] + m.m[c][1] * m.m[c][1] + m.m[c][2] * m.m[c][2]);
  };
  return {column(0), column(1), column(2)};
}

// Moves `node` under `newParent` without moving it on screen: same world position, rotation
// and scale. A laid-out element's anchored position counts from an anchor point of its parent,
// so it is shifted by how far that point moves with the change of parent; the layout then keeps
// the new local position.
void MoveUnderKeepingPlace(Node& node, Node& newParent) {
  RectTransform* rect = node.GetComponent<RectTransform>();
  Vec2 oldReference;
  if (rect) {
    rect->ApplyLayout();  // folds this frame's moves in, so only the change of parent is left
    oldReference = rect->AnchorReference();
  }
  const Mat4 world = node.WorldMatrix();
  const Vec3 worldRotation = node.WorldRotation();
  node.SetParent(newParent);
  node.SetWorldPosition(world.Position());
  node.SetWorldRotation(worldRotation);
  const Vec3 scale = ScaleOf(world), parentScale = ScaleOf(newParent.WorldMatrix());
  auto local = [](float s, float parent) { return parent != 0 ? s / parent : s; };
  node.localScale = {local(scale.x, parentScale.x), local(scale.y, parentScale.y), local(scale.z, parentScale.z)};
  if (rect) rect->anchoredPosition = rect->anchoredPosition + (oldReference - rect->AnchorReference());
}

// The centre of `node`'s rectangle in its own space (its origin when it has none).
Vec3 CentreOf(const Node& node) {
  const RectTransform* rect = node.GetComponent<RectTransform>();
  if (!rect) return {};
  const Rect r = rect->LocalRect();
  return {r.x + r.width / 2, r.y + r.height / 2, 0};
}

}  // namespace

void CoinClaim::OnShow() {
  if (started) return;
  started = true;
  StartRoutine(Fly());
}

Routine CoinClaim::Fly() {
  co_await WaitNextFrame{};
  Node& node = GetNode();
  icon = node.GetComponent<UiImage>();
  endScale = node.localScale.x;
  const Vec3 burstTarget = node.WorldPosition();

  node.localPosition = {};  // out of the root's origin: the granting point
  if (UiImage* image = icon) {
    image->color.a = kStartOpacity;
    TweenValue<float>(node, [image] { return image->color.a; }, [image](float a) { image->color.a = a; }, 1.0f,
                      kFadeInSeconds)
        .SetUnscaled();
  }
  DoScale(node, {endScale * kSwell, endScale * kSwell, node.localScale.z}, kSwellSeconds);
  // From here on the icon belongs to the gem counter's icon, where it ends up.
  if (Node* root = node.Parent(); root && root->Parent()) MoveUnderKeepingPlace(node, *root->Parent());
  DoMove(node, burstTarget, kBurstSeconds).SetEase(Ease::OutQuart).SetUnscaled().OnComplete([this] {
    DropIntoCounter();
  });
}

void CoinClaim::DropIntoCounter() {
  Node& node = GetNode();
  const Vec3 centre = node.Parent() ? CentreOf(*node.Parent()) : Vec3{};
  DoLocalMove(node, centre, kDropSeconds).SetEase(Ease::InQuart).OnComplete([this] { Land(); });
}

void CoinClaim::Land() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(StaticField::so_DataSound().SFX_Gem);
  Node& node = GetNode();
  DoScale(node, {endScale, endScale, node.localScale.z}, kShrinkSeconds).SetUnscaled().OnComplete([this] {
    GetNode().SetActive(false);
  });
}

}  // namespace glimmora
