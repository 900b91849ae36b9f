#pragma once
// Press-to-shrink: while a finger is on the button it shrinks towards `minScale`, and when the
// finger lifts or slides off it grows back to `maxScale`, at `veloScale` scale units per second
// of game time (defaults: 1 → 0.85 in 0.1875 s). Unless `isDefault`, both limits are taken
// relative to the horizontal scale the button was authored with, so a button laid out at scale 2
// moves between 1.7 and 2.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace glimmora {

class Button;

class HoverButton : public Component, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  float velo = 0;  // scale change per second: negative while pressed
  float veloScale = 0.8f;
  bool isDefault = false;  // limits are absolute scales rather than relative to the authored one
  float minScale = 0.85f;
  float maxScale = 1;
  float curScale = 1;

  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnFrame() override;

 private:
  // The button on the same node, looked up on first use; none when the node has no button.
  Button* GetButton();
  void SetScale(float scale);

  Button* _button = nullptr;
};

}  // namespace glimmora
