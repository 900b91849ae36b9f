#pragma once
// A shine streak that sweeps across a button every 5 s of game time: it waits 1 s just off the
// shape's left side at half opacity, then crosses to the right side in 1.5 s, brightening to 0.8
// and fading back to 0.5 on the way, then waits 4 s more. The sweep starts afresh each time the
// object is shown.
#include "engine/core/Component.h"
#include "engine/core/TweenSequence.h"

namespace glimmora {

class UiImage;

class ShinyEffect : public Component {
 public:
  UiImage* shapeButton = nullptr;  // the shape the streak crosses (authored)
  UiImage* shinyEffect = nullptr;  // the streak (authored)
  float offset = 0;                // how far either side of the centre the streak goes

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  Routine Sweep();

  TweenSequence sweep;  // the crossing under way
};

}  // namespace glimmora
