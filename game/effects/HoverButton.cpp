/*
 * Moves the node's uniform scale between two limits. The pointer events only choose the sign of
 * `velo`; OnFrame applies it and the clamp ends the movement, so `velo` can stay set at rest.
 */
#include "game/effects/HoverButton.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Tree.h"
#include "engine/ui/Button.h"

namespace glimmora {

Button* HoverButton::GetButton() {
  if (!_button) _button = GetNode().GetComponent<Button>();
  return _button;
}

void HoverButton::SetScale(float scale) {
  curScale = scale;
  GetNode().localScale = {scale, scale, scale};
}

void HoverButton::OnCreate() {
  if (isDefault) return;
  const float authored = GetNode().localScale.x;
  minScale *= authored;
  maxScale *= authored;
}

void HoverButton::OnShow() { SetScale(maxScale); }

void HoverButton::OnPointerEnter(const PointerEventData&) { velo = -veloScale; }
void HoverButton::OnPointerExit(const PointerEventData&) { velo = veloScale; }

void HoverButton::OnFrame() {
  // The button's own flag, not the groups above it: an inert popup still lets it settle back.
  const Button* button = GetButton();
  if (!button || !button->interactable) return;
  // At `velo` -0.8, a 0.05 s frame takes scale 1 to 0.96; from 0.86 the clamp stops it at 0.85.
  const float next = GetNode().localScale.x + velo * GetTree().time.deltaTime;
  SetScale(std::max(minScale, std::min(next, maxScale)));
}

}  // namespace glimmora
