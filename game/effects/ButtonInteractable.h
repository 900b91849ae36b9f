#pragma once
// Tint on press: the button's image takes `_colorPress` while a finger holds it down,
// `_colorHover` when a finger slides onto it without having pressed it, and white otherwise.
// It sets the image's own colour; the button's state tint multiplies on top of it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace glimmora {

class Button;
class Graphic;

class ButtonInteractable : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerEnterHandler,
                           public IPointerExitHandler {
 public:
  Color _colorHover{1, 1, 1, 1};  // authored
  Color _colorPress{1, 1, 1, 1};  // authored
  bool isPointerDown = false;

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;

 protected:
  void OnCreate() override;

 private:
  void SetColor(Color color);

  Button* _button = nullptr;  // the button on the same node
};

}  // namespace glimmora
