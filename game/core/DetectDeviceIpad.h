#pragma once
// Chooses how the UI scales when the screen tree is created, and again whenever the screen
// changes size (a resized window): a screen wider than 0.59 of its height (a tablet, 3:4 is
// 0.75) keeps the reference height, a phone (9:16 is 0.5625) keeps the reference width.
#include "engine/core/Component.h"

namespace glimmora {

class Canvas;

class DetectDeviceIpad : public Component {
 public:
  static constexpr float kTabletAspect = 0.59f;

  bool isTablet = false;
  Canvas* scaler = nullptr;  // the canvas of the same node

 protected:
  void OnCreate() override;

 private:
  void ApplyTabletRule();
};

}  // namespace glimmora
