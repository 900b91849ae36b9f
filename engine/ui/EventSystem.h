#pragma once
// Turns pointer movements into UI events: finds the top-most element under the pointer across
// every canvas and sends down, up, tap, enter, exit and drag events to the elements that handle
// them. The mouse acts as a finger: only a pressed pointer touches anything.
#include <array>

#include "engine/core/Math.h"
#include "engine/core/NodeId.h"
#include "engine/ui/PointerEvents.h"

namespace glimmora {

class Graphic;
class Node;
class Tree;

class EventSystem {
 public:
  static constexpr int kMaxPointers = 10;
  static constexpr float kDragThresholdPixels = 10;

  explicit EventSystem(Tree& tree) : tree(tree) {}

  void PointerDown(int pointerId, Vec2 pixels);
  void PointerMove(int pointerId, Vec2 pixels);
  void PointerUp(int pointerId, Vec2 pixels);

  // The top-most element of `tree` under `pixels` that receives pointers, over the tree's
  // canvases (the canvas created last is on top), or none. Another tree's screens are never hit.
  static Graphic* Raycast(Tree& tree, Vec2 pixels);
  // Whether the primary pointer went down during the current frame (the tap burst uses it).
  bool PrimaryPressedThisFrame() const;
  Vec2 PrimaryPosition() const { return pointers[0].data.position; }

 private:
  struct PointerState {
    bool down = false;
    PointerEventData data;
    NodeId hovered;  // the element the finger is on (enter/exit target)
    NodeId pressed;  // the down handler
    NodeId clickTarget;
    NodeId dragTarget;
    long long pressFrame = -1;
  };

  PointerState* State(int pointerId);
  void UpdateHover(PointerState& state, Node* hitNode);

  Tree& tree;
  std::array<PointerState, kMaxPointers> pointers;
};

}  // namespace glimmora
