/*
 * Resolves anchors, pivot and offsets into sizes and node positions. Sizes are computed on demand
 * by recursing through the parent rectangles up to a canvas or a rectangle without a parent, so
 * nothing is cached. ApplyLayout writes the node's local position and remembers it, which is how
 * the next pass detects moves made from outside.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"

namespace glimmora {

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

const RectTransform* RectTransform::ParentRect() const {
  for (const Node* n = GetNode().Parent(); n; n = n->Parent()) {
    if (const auto* rect = n->GetComponent<RectTransform>()) return rect;
  }
  return nullptr;
}

Vec2 RectTransform::Size() const {
  const RectTransform* parent = ParentRect();
  // Only a rectangle at the top can be a canvas: asking the others would cost every frame.
  if (!parent) {
    const auto* canvas = GetNode().GetComponent<Canvas>();
    return canvas ? canvas->CanvasSize() : sizeDelta;
  }
  const Vec2 parentSize = parent->Size();
  // With anchors 0 to 1 in a parent 1080 wide, a sizeDelta of -40 gives a width of 1040; with
  // equal anchors the size is sizeDelta alone.
  return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
          parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(Vec2 size) {
  const RectTransform* parent = ParentRect();
  const Vec2 parentSize = parent ? parent->Size() : Vec2{};
  // The inverse of Size(): the span the anchors already cover is taken off, so the next Size()
  // returns the requested value.
  sizeDelta = {size.x - parentSize.x * (anchorMax.x - anchorMin.x), size.y - parentSize.y * (anchorMax.y - anchorMin.y)};
}

Vec2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return {};
  const Rect p = parent->LocalRect();
  // The parent's rectangle starts at minus its pivot share: for a width of 1080 and pivot 0.5, p.x
  // is -540, and an anchor of 0 refers to that left edge.
  return {p.x + p.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
          p.y + p.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
}

Rect RectTransform::PixelBounds() const {
  const Mat4 toPixels = GetNode().WorldMatrix();
  const Rect r = LocalRect();
  const Vec3 corners[4] = {toPixels.TransformPoint({r.x, r.y, 0}), toPixels.TransformPoint({r.Right(), r.y, 0}),
                           toPixels.TransformPoint({r.x, r.Bottom(), 0}),
                           toPixels.TransformPoint({r.Right(), r.Bottom(), 0})};
  // All four corners are compared because under rotation or mirroring any of them can be the
  // outermost.
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec3& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void RectTransform::ApplyLayout() {
  if (!ParentRect() && GetNode().GetComponent<Canvas>()) return;  // the canvas places itself
  Node& node = GetNode();
  const Vec2 current{node.localPosition.x, node.localPosition.y};
  // If the last pass wrote x = 100 and a tween has since set 130, anchoredPosition gains 30 and
  // the move survives. Before the first placement there is nothing to compare with, so the node's
  // initial position is not taken for a move.
  if (placed && !(current == lastPlaced)) anchoredPosition = anchoredPosition + (current - lastPlaced);

  const Vec2 position = AnchorReference() + anchoredPosition;
  node.localPosition.x = position.x;
  node.localPosition.y = position.y;
  // Has to match what was just written to the node, or the next pass would take the difference for
  // a move and the element would drift.
  lastPlaced = position;
  placed = true;
}

}  // namespace glimmora
