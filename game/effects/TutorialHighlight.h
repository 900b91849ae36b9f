#pragma once
// The tutorial's mark on the control a step waits for: a glowing rim around it and a hand
// pointing at it. Lifting a control gives it a draw layer of its own above every screen and the
// tutorial's dark cover (sorting order 10000), so it is drawn in full light and is the first
// element a press there reaches; dropping it switches that layer off again. The mark is made
// from its template the first time a control is lifted and stays on the control, hidden, after.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace glimmora {

class Node;
class RectTransform;
class UiImage;

class TutorialHighlight : public Component {
 public:
  static constexpr int kSortingOrder = 10000;
  static constexpr std::string_view kPrefabPath = "Prefabs/Tutorial/Highlight";
  static constexpr float kPulsePerSecond = 1.25f;
  static constexpr float kHandTravel = 18;  // canvas units the hand moves towards the control

  UiImage* rim = nullptr;  // glows brighter and softer in turn
  Node* hand = nullptr;    // taps towards the control

  // Lifts `control` above the tutorial's cover and shows its mark.
  static void Lift(Node& control);
  // Puts `control` back among its screen's elements and hides its mark.
  static void Drop(Node& control);

 protected:
  void OnCreate() override;
  void OnShow() override { seconds = 0; }
  void OnFrame() override;

 private:
  RectTransform* handRect = nullptr;
  Vec2 handRest;
  float seconds = 0;  // real time since shown: the mark moves on while a popup holds game time
};

}  // namespace glimmora
