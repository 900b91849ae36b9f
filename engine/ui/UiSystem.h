#pragma once
// The UI's part of a frame, for the app to hook into its tree: pointer input to the event
// system, layout of the tree's canvases, and one draw list of them all in creation order.
// Each tree has its own canvases (tests keep several trees alive), and its own UiSystem.
#include "engine/core/Math.h"
#include "engine/gfx/DrawList.h"
#include "engine/ui/EventSystem.h"

namespace glimmora {

class Tree;

class UiSystem {
 public:
  UiSystem(Tree& tree, Vec2 screenPixels);

  // Every canvas follows the screen's size in pixels.
  void SetScreenSize(Vec2 pixels);
  Vec2 ScreenSize() const { return screen; }
  void Layout();
  // Refills `drawList` (keeping its memory) with every visible canvas, then refreshes the main
  // UI context's textures for it (the encoded pictures it draws get decoded).
  void BuildDrawList();

  EventSystem events;
  DrawList drawList;

 private:
  Vec2 screen;
  Tree& tree;
};

}  // namespace glimmora
