#include "engine/ui/Button.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace glimmora {

bool Button::IsInteractable() const { return interactable && GroupsAllowInteraction(GetNode()); }

Graphic* Button::Target() const { return targetGraphic ? targetGraphic : GetNode().GetComponent<Graphic>(); }

void Button::Click() {
  if (!IsInteractable()) return;
  // A listener may add or remove listeners: run the ones there were when the tap came.
  const std::vector<std::function<void()>> current = listeners;
  for (const auto& listener : current) listener();
}

void Button::OnPointerDown(const PointerEventData&) { pressed = IsInteractable(); }
void Button::OnPointerUp(const PointerEventData&) { pressed = false; }
void Button::OnPointerClick(const PointerEventData&) { Click(); }

void Button::OnFrame() {
  // The tint follows the state each frame (instantly, like a colour-tint transition of 0 s).
  Graphic* target = Target();
  if (!target || !tintTransition) return;
  target->stateTint = !IsInteractable() ? disabledColor : pressed ? pressedColor : normalColor;
}

}  // namespace glimmora
