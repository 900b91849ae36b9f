#pragma once
// The root of a UI: scales the reference layout (1080×1920 canvas units) to the screen's pixels,
// matching width, height or a blend (0: scale by width, 1: by height, in between: a geometric
// blend). Every frame it lays out its elements, builds their part of the draw list and answers
// which element a pointer hits.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace glimmora {

class DrawList;
class Graphic;
class Tree;

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;  // 0: keep the width, 1: keep the height
  Vec2 screenSize{540, 960};     // pixels; the app keeps it up to date

  float ScaleFactor() const;
  Vec2 CanvasSize() const;  // screen size in canvas units
  Vec2 ScreenToCanvas(Vec2 pixels) const { return pixels * (1.0f / ScaleFactor()); }
  Vec2 CanvasToScreen(Vec2 units) const { return units * ScaleFactor(); }

  // Every visible element's placement, parents first.
  void Layout();
  // Appends the visible graphics, in drawing order (draw-order overrides sorted by their order).
  void Draw(DrawList& list);
  // The top-most visible graphic that receives pointers at `pixels`, or none.
  Graphic* Raycast(Vec2 pixels);

  // Every canvas of `tree` in creation order (its UI system lays out and draws them all).
  static const std::vector<Canvas*>& All(Tree& tree);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  struct Layer {
    Node* root;
    int order;
    float alpha;  // opacity of the groups above the layer's root (its own is applied when drawn)
  };
  void CollectLayers(Node& node, float alpha, bool isRoot);
  void DrawNode(Node& node, DrawList& list, const Mat4& parentToPixels, float alpha, float scale, bool isRoot);
  Graphic* RaycastNode(Node& node, Vec2 pixels, bool isRoot);

  std::vector<Layer> layers;  // reused every frame
};

}  // namespace glimmora
