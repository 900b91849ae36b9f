#pragma once
// The placement of a UI element inside its parent's rectangle, in canvas units (y grows down,
// (0,0) is the top left). Anchors are fractions of the parent's rectangle; the element's size
// is the anchored span plus `sizeDelta`; its pivot sits at `anchoredPosition` from the anchor
// point. The layout pass turns this into the node's local position every frame.
//
// Moving the node directly (a tween on its position, SetWorldPosition) is honoured too: the
// layout notices the node was moved since it last placed it and folds that move into
// `anchoredPosition`, so both ways of placing an element agree.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/gfx/Rect.h"

namespace glimmora {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // Stretches over the whole parent (anchors 0..1, no size of its own, no offset).
  void Stretch();
  // Size in canvas units, from the parent's current size.
  Vec2 Size() const;
  // The rectangle in the element's own space: its pivot is the origin.
  Rect LocalRect() const;
  // Sets the size along one or both axes without moving the anchors.
  void SetSize(Vec2 size);

  // The RectTransform of the nearest ancestor that has one, or none.
  const RectTransform* ParentRect() const;
  // The point of the parent's rectangle (in the parent's space) that `anchoredPosition` counts
  // from: the anchors' span at the pivot's fraction.
  Vec2 AnchorReference() const;
  // The rectangle's bounding box in target pixels, as the last layout placed it.
  Rect PixelBounds() const;

  // Places the node from its anchors (the layout pass calls this, parents before children).
  void ApplyLayout();

 private:
  bool placed = false;
  Vec2 lastPlaced;  // the local position the layout wrote last
};

}  // namespace glimmora
