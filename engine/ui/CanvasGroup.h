#pragma once
// An opacity and input group: everything below it is drawn at `alpha` (groups multiply), can be
// made inert (`interactable` false: buttons do nothing) or transparent to pointers
// (`blocksRaycasts` false: taps go to what lies beneath).
#include "engine/core/Component.h"

namespace glimmora {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Draws its subtree in its own layer, sorted by `sortingOrder` against the canvas (order 0) and
// other overrides, and receives pointers in that order too.
class CanvasOverride : public Component {
 public:
  int sortingOrder = 0;
  bool overrideSorting = true;
};

// Clips the drawing and the pointer hits of everything below it to its own rectangle.
class RectMask : public Component {};

// True when no group above `node` (itself included) makes it inert / pointer-transparent.
bool GroupsAllowInteraction(const Node& node);
bool GroupsBlockRaycasts(const Node& node);

}  // namespace glimmora
