#pragma once
// The base of the game's tappable components: it finds (or adds) the button on its node and runs
// OnClick on each tap of it.
//
// The tap wiring happens at creation in OnCreate, which is final so no subclass can skip it.
// A subclass that needs its own creation step overrides OnButtonCreate, which runs right after
// the wiring; like every hook it never calls a base version.
//
//   class ButtonColor : public ButtonBase {
//     void OnButtonCreate() override { swatch = GetNode().FindChild("swatch"); }
//     void OnClick() override { /* pick this colour */ }
//   };
#include "engine/core/Component.h"

namespace glimmora {

class Button;

class ButtonBase : public Component {
 public:
  // The button on the same node; one is added when the node has none.
  Button& button();
  // Runs on each tap of the button; empty here.
  virtual void OnClick() {}

 protected:
  void OnCreate() final;
  // The subclass's own creation step, after the tap is wired.
  virtual void OnButtonCreate() {}

 private:
  Button* _button = nullptr;
};

}  // namespace glimmora
