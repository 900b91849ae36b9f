#pragma once
// A scrolling area: a viewport (give it a RectMask so it clips) showing part of a larger content
// rectangle, a direct child of the viewport. Dragging moves the content along the enabled axes,
// including drags that began on buttons inside it (the tap is cancelled once the finger moves
// past the drag threshold). After release the content glides on and slows down; dragged past an
// edge it follows with resistance and springs back when let go. Along an axis where the content
// is no bigger than the viewport nothing scrolls: the content rests where its pivot puts it (a
// list with its pivot on its top edge rests against the viewport's top).
//
// All motion runs on real time, so lists keep scrolling while game time is stopped (popups stop
// it while they are open). Distances and speeds are canvas units in the viewport's space.
//
// The normalized position is 0..1 per axis: horizontally 0 shows the content's left edge and 1
// its right edge; vertically 1 shows the top and 0 the bottom, so a list starts at 1.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Subject.h"
#include "engine/gfx/Rect.h"
#include "engine/ui/PointerEvents.h"

namespace glimmora {

class RectTransform;

class ScrollView : public Component, public IDragHandler {
 public:
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;  // none: this node's own rectangle
  bool horizontal = false;
  bool vertical = true;
  bool elastic = true;              // false: the content stops hard at its edges
  float elasticity = 0.1f;          // about how many seconds the content takes to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of its speed the content keeps after a second of gliding
  // The normalized position, each time the scroll view moved the content.
  Subject<Vec2> onValueChanged;

  Vec2 NormalizedPosition() const;
  // Jumps to `position` (clamped to 0..1); stops any glide or animation.
  void SetNormalizedPosition(Vec2 position);
  // Scrolls to `position` over `seconds` (eased with the default tween curve); a drag stops it.
  void ScrollTo(Vec2 position, float seconds);
  Vec2 Velocity() const { return velocity; }
  void StopMovement();
  // The rectangle the content shows through: `viewport`, else this node's own.
  const RectTransform* Viewport() const;

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

 protected:
  void OnFrame() override;
  void OnHide() override;

 private:
  // The content's rectangle, in the viewport's space, were its anchored position `position`.
  Rect ContentRect(Vec2 position) const;
  // How far the content at `position` must move to be back inside its bounds.
  Vec2 Offset(Vec2 position) const;
  bool Scrolls(int axis) const;
  // Where `pixels` lies in the viewport's space.
  Vec2 ViewportPoint(Vec2 pixels) const;
  void ApplyNormalized(Vec2 position);
  void SetContentPosition(Vec2 position);
  void Glide(float dt);

  Vec2 velocity;
  bool dragging = false;
  int dragPointer = 0;
  Vec2 pointerStart;  // viewport space, where the drag began
  Vec2 contentStart;  // the content's anchored position then
  Vec2 lastFramePosition;
  // ScrollTo's animation.
  bool animating = false;
  Vec2 animationFrom, animationTo;
  float animationTime = 0, animationLength = 0;
};

}  // namespace glimmora
