/*
 * Raises a control above the other layers and animates a mark on it. Lift and Drop look for the
 * mark among the control's direct children, so no separate record is kept and repeated lifts reuse
 * one mark. OnCreate stores the hand's rest position, from which OnFrame computes each pulse.
 */
#include "game/effects/TutorialHighlight.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/core/Tree.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace glimmora {
namespace {

TutorialHighlight* MarkOf(const Node& control) {
  for (Node* child : control.Children()) {
    if (auto* mark = child->GetComponent<TutorialHighlight>()) return mark;
  }
  return nullptr;
}

}  // namespace

void TutorialHighlight::Lift(Node& control) {
  CanvasOverride* layer = control.GetComponent<CanvasOverride>();
  if (!layer) layer = &control.AddComponent<CanvasOverride>();
  layer->overrideSorting = true;
  layer->sortingOrder = kSortingOrder;
  TutorialHighlight* mark = MarkOf(control);
  if (!mark) {
    const Prefab* prefab = PrefabLibrary::Find(kPrefabPath);
    if (!prefab) {
      // The control stays lifted here, only without a mark.
      Log::Error("TutorialHighlight: no template at " + std::string(kPrefabPath));
      return;
    }
    mark = prefab->Instantiate(control).GetComponent<TutorialHighlight>();
    if (!mark) return;
  }
  mark->GetNode().SetActive(true);
}

void TutorialHighlight::Drop(Node& control) {
  // The layer component stays on the control, so the next Lift reuses it.
  if (CanvasOverride* layer = control.GetComponent<CanvasOverride>()) layer->overrideSorting = false;
  if (TutorialHighlight* mark = MarkOf(control)) mark->GetNode().SetActive(false);
}

void TutorialHighlight::OnCreate() {
  handRect = hand ? hand->GetComponent<RectTransform>() : nullptr;
  if (handRect) handRest = handRect->anchoredPosition;
}

void TutorialHighlight::OnFrame() {
  seconds += GetTree().time.unscaledDeltaTime;
  // Swings between 0 and 1 with a period of 0.8 s: at 0 s it is 0.5, giving rim opacity 0.775 and
  // a hand offset of 9 on each axis; at 0.2 s it is 1, giving 1 and 18.
  const float wave = 0.5f + 0.5f * std::sin(seconds * kPulsePerSecond * 2 * kPi);
  if (rim) rim->color.a = 0.55f + 0.45f * wave;
  // The hand taps up and to the left from where the layout put it, towards the control.
  if (handRect) handRect->anchoredPosition = handRest - Vec2{1, 1} * (kHandTravel * wave);
}

}  // namespace glimmora
