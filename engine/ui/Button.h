#pragma once
// A tappable element: a tap (press and release on it, no drag) runs its listeners while it is
// interactable and no group above it is inert. Its target graphic is tinted while pressed and
// greyed while not interactable.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace glimmora {

class Graphic;

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  bool interactable = true;
  Graphic* targetGraphic = nullptr;  // none: the first graphic on the same node
  bool tintTransition = true;        // tint the target by state (off: the game's own feedback)
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  void AddListener(std::function<void()> onClick) { listeners.push_back(std::move(onClick)); }
  void RemoveAllListeners() { listeners.clear(); }
  // Interactable, and no inert group above.
  bool IsInteractable() const;
  // Runs the listeners as a tap would (when interactable).
  void Click();

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;

 protected:
  void OnFrame() override;

 private:
  Graphic* Target() const;
  std::vector<std::function<void()>> listeners;
  bool pressed = false;
};

}  // namespace glimmora
