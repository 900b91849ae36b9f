/*
 * Turns pointer events into tints on the button's image. Press and release set `isPointerDown` and
 * their tint unconditionally; enter and exit read that flag and act only while it is clear.
 * OnCreate must have found the button first, since SetColor does nothing without it.
 */
#include "game/effects/ButtonInteractable.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace glimmora {
namespace {
constexpr Color kWhite{1, 1, 1, 1};
}

void ButtonInteractable::OnCreate() {
  _button = GetNode().GetComponent<Button>();
  if (!_button) Log::Error("ButtonInteractable on " + GetNode().Path() + " has no button to tint");
}

void ButtonInteractable::SetColor(Color color) {
  if (!_button) return;
  // The button's image: its target graphic, or the graphic on its node.
  Graphic* image = _button->targetGraphic ? _button->targetGraphic : GetNode().GetComponent<Graphic>();
  if (image) image->color = color;
}

void ButtonInteractable::OnPointerDown(const PointerEventData&) {
  isPointerDown = true;
  SetColor(_colorPress);
}

void ButtonInteractable::OnPointerUp(const PointerEventData&) {
  isPointerDown = false;
  SetColor(kWhite);
}

void ButtonInteractable::OnPointerEnter(const PointerEventData&) {
  if (!isPointerDown) SetColor(_colorHover);
}

void ButtonInteractable::OnPointerExit(const PointerEventData&) {
  // A finger sliding off mid-press keeps the press tint; OnPointerUp whitens it.
  if (!isPointerDown) SetColor(kWhite);
}

}  // namespace glimmora
