#pragma once
// A component that places its node's children in the layout pass. The canvas calls
// PlaceChildren on a node right after placing the node itself and before its children apply
// their own layout. A group places only its visible children that have a RectTransform, in
// sibling order: it pins their anchors to its top-left corner and sets their anchoredPosition
// and, where it controls it, their size. It owns that placement: move a child's content, not
// the child itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace glimmora {

class RectTransform;

// Canvas units kept free inside the group's edges.
struct LayoutPadding {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// Where children that do not fill the group sit in it.
enum class ChildAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class LayoutGroup : public Component {
 public:
  LayoutPadding padding;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;

  virtual void PlaceChildren() = 0;
  // The size that holds the children as the group places them, padding and spacing included
  // (a content size fitter on the same node reads it).
  virtual Vec2 PreferredSize() = 0;

 protected:
  // The children the group places, in sibling order (the list is refilled on each call).
  const std::vector<RectTransform*>& LaidOutChildren();
  // The group's size without its padding.
  Vec2 InnerSize() const;
  // The alignment as shares of the free space: 0 left / top, 0.5 centre, 1 right / bottom.
  Vec2 AlignmentShare() const;
  // Puts `child`'s top-left corner at `topLeft` (canvas units from the group's top-left corner)
  // and makes it `size` big.
  static void Place(RectTransform& child, Vec2 topLeft, Vec2 size);

 private:
  std::vector<RectTransform*> children;  // memory kept between frames
};

}  // namespace glimmora
