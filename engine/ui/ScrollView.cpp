/*
 * Moves a content rectangle inside a viewport by changing its anchored position. Drags set the
 * position directly, while OnFrame plays a ScrollTo animation, glides, or samples the finger's
 * speed for a later glide. Offset measures how far a position lies out of bounds, for both drags
 * and glides. Each of these moves ends in SetContentPosition, which tells the listeners.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Easing.h"
#include "engine/core/Node.h"
#include "engine/core/Tree.h"
#include "engine/ui/Axis.h"
#include "engine/ui/RectTransform.h"

namespace glimmora {
namespace {

// How hard the content resists being pulled past an edge: the first units of pull move it
// about half as far, and it never goes more than a viewport's length out.
constexpr float kRubberStiffness = 0.55f;
// Speeds below this (units per second) count as stopped.
constexpr float kRestSpeed = 1;

// In a viewport of 1000, a pull of 100 gives about 52 and a pull of 1000 about 355. The sign of
// the pull is kept.
float RubberBand(float overshoot, float viewSize) {
  const float pulled = (1 - 1 / (std::fabs(overshoot) * kRubberStiffness / viewSize + 1)) * viewSize;
  return overshoot < 0 ? -pulled : pulled;
}

// One step of a critically damped spring from `current` to `target` that settles in about
// `smoothTime` seconds; it never overshoots.
float SpringToward(float current, float target, float& speed, float smoothTime, float dt) {
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float x = omega * dt;
  // Approximates exp(-x). It stays between 0 and 1 however long the frame is, so a slow frame
  // cannot make the spring blow up.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float pull = (speed + omega * change) * dt;
  speed = (speed - omega * pull) * decay;
  const float next = target + (change + pull) * decay;
  // The first test holds when the step passed the target, the second when it is close enough to
  // end the slow tail. Zeroing the speed leaves nothing to glide on afterwards.
  if ((target > current) == (next > target) || std::fabs(next - target) < 0.01f) {
    speed = 0;
    return target;
  }
  return next;
}

Vec2 Clamp01(Vec2 v) { return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)}; }

}  // namespace

const RectTransform* ScrollView::Viewport() const {
  return viewport ? viewport : GetNode().GetComponent<RectTransform>();
}

// Adding the pivot's place to the local rectangle lets a position be tested before the content is
// moved there.
Rect ScrollView::ContentRect(Vec2 position) const {
  const Vec2 pivot = content->AnchorReference() + position;
  Rect rect = content->LocalRect();
  rect.x += pivot.x;
  rect.y += pivot.y;
  return rect;
}

bool ScrollView::Scrolls(int axis) const {
  const bool enabled = axis == 0 ? horizontal : vertical;
  return enabled && content && Viewport() &&
         SizeOf(content->LocalRect(), axis) > SizeOf(Viewport()->LocalRect(), axis);
}

// With a view from 0 to 500, content of 800 starting at 30 gives -30, and starting at -350 it ends
// at 450 and gives 50. Disabled axes give 0.
Vec2 ScrollView::Offset(Vec2 position) const {
  const Rect view = Viewport()->LocalRect();
  const Rect rect = ContentRect(position);
  Vec2 offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    float start = StartOf(rect, axis);
    float size = SizeOf(rect, axis);
    const float viewStart = StartOf(view, axis), viewSize = SizeOf(view, axis);
    if (size < viewSize) {  // a small content rests where its pivot puts it in the viewport
      // Widening the content to the view's size leaves one position with no offset: 200 in a view
      // of 500 with pivot 0.5 counts as starting 150 earlier, so it rests at 150.
      start -= (viewSize - size) * Along(content->pivot, axis);
      size = viewSize;
    }
    if (start > viewStart) {
      Along(offset, axis) = viewStart - start;
    } else if (start + size < viewStart + viewSize) {
      Along(offset, axis) = viewStart + viewSize - (start + size);
    }
  }
  return offset;
}

// Undoing the viewport's world matrix turns pixels into its own units, so the content keeps pace
// with the finger at any canvas scale.
Vec2 ScrollView::ViewportPoint(Vec2 pixels) const {
  const Vec3 local = Viewport()->GetNode().WorldMatrix().AffineInverse().TransformPoint({pixels.x, pixels.y, 0});
  return {local.x, local.y};
}

// Not clamped: content pulled past an edge reports values outside 0..1. An axis with no room to
// scroll reports 0 across or 1 down, the left and top edges.
Vec2 ScrollView::NormalizedPosition() const {
  Vec2 normalized{0, 1};
  if (!content || !Viewport()) return normalized;
  const Rect view = Viewport()->LocalRect();
  const Rect rect = ContentRect(content->anchoredPosition);
  if (const float span = rect.width - view.width; span > 0) normalized.x = (view.x - rect.x) / span;
  if (const float span = rect.height - view.height; span > 0) normalized.y = 1 - (view.y - rect.y) / span;
  return normalized;
}

void ScrollView::ApplyNormalized(Vec2 normalized) {
  const Rect view = Viewport()->LocalRect();
  const Rect rect = ContentRect(content->anchoredPosition);
  Vec2 position = content->anchoredPosition;
  // Moving the content by d scrolls it by -d: close the gap between scrolled and wanted.
  if (const float span = rect.width - view.width; Scrolls(0)) position.x += (view.x - rect.x) - normalized.x * span;
  // With a span of 300 and 75 scrolled, a wanted 0.5 means 150 scrolled, so the content moves by
  // 75 - 150 = -75.
  if (const float span = rect.height - view.height; Scrolls(1)) {
    position.y += (view.y - rect.y) - (1 - normalized.y) * span;
  }
  SetContentPosition(position);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  if (!content || !Viewport()) return;
  StopMovement();
  ApplyNormalized(Clamp01(position));
}

void ScrollView::ScrollTo(Vec2 position, float seconds) {
  // Jumping here also keeps a length of zero out of the division in OnFrame.
  if (seconds <= 0) {
    SetNormalizedPosition(position);
    return;
  }
  if (!content || !Viewport()) return;
  velocity = {};
  animating = true;
  // Taken unclamped, so an animation that begins while the content is stretched past an edge
  // starts without a jump.
  animationFrom = NormalizedPosition();
  animationTo = Clamp01(position);
  animationTime = 0;
  animationLength = seconds;
}

void ScrollView::StopMovement() {
  velocity = {};
  animating = false;
}

void ScrollView::SetContentPosition(Vec2 position) {
  // A content at rest is still glided each frame; this keeps those frames from publishing.
  if (position == content->anchoredPosition) return;
  content->anchoredPosition = position;
  onValueChanged.Publish(NormalizedPosition());
}

void ScrollView::OnBeginDrag(const PointerEventData& data) {
  if (!content || !Viewport()) return;
  StopMovement();
  dragging = true;
  dragPointer = data.pointerId;
  pointerStart = ViewportPoint(data.position);
  contentStart = content->anchoredPosition;
  // The first speed sample then covers only movement made by this drag.
  lastFramePosition = contentStart;
}

// Works from where the drag began, not from the last event, so the resistance is applied once to
// the whole pull and does not build up.
void ScrollView::OnDrag(const PointerEventData& data) {
  if (!dragging || data.pointerId != dragPointer) return;
  const Vec2 moved = ViewportPoint(data.position) - pointerStart;
  Vec2 position = content->anchoredPosition;
  for (int axis = 0; axis < 2; ++axis) {
    if (Scrolls(axis)) Along(position, axis) = Along(contentStart, axis) + Along(moved, axis);
  }
  // Past an edge the content lags behind the finger, the further the harder.
  const Vec2 offset = Offset(position);
  const Vec2 viewSize = Viewport()->Size();
  for (int axis = 0; axis < 2; ++axis) {
    const float out = Along(offset, axis);
    if (!Scrolls(axis) || out == 0) continue;
    // `out` points back inside, so adding all of it lands on the edge. In a view of 1000, content
    // 100 past its start has -100, moves back by about 48 and stays 52 outside.
    Along(position, axis) += elastic ? out - RubberBand(out, Along(viewSize, axis)) : out;
  }
  SetContentPosition(position);
}

void ScrollView::OnEndDrag(const PointerEventData& data) {
  // The velocity is kept, for Glide to carry on with from the next frame.
  if (data.pointerId == dragPointer) dragging = false;
}

void ScrollView::OnHide() {
  dragging = false;
  StopMovement();
}

void ScrollView::Glide(float dt) {
  Vec2 position = content->anchoredPosition;
  const Vec2 offset = Offset(position);
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    float& speed = Along(velocity, axis);
    float& at = Along(position, axis);
    const float out = Along(offset, axis);
    // Out of bounds the spring takes over from the glide, starting with the speed the glide had,
    // and works even without inertia.
    if (elastic && out != 0) {
      at = SpringToward(at, at + out, speed, elasticity, dt);
    } else if (inertia) {
      // The power makes the slowdown independent of frame rate: at 0.135 a speed of 1000 is 135
      // after one second, in however many frames.
      speed *= std::pow(decelerationRate, dt);
      if (std::fabs(speed) < kRestSpeed) speed = 0;
      at += speed * dt;
    } else {
      speed = 0;
    }
  }
  if (!elastic) {  // stop hard at the edges
    // Measured again, because the glide above has just changed the position.
    const Vec2 back = Offset(position);
    for (int axis = 0; axis < 2; ++axis) {
      if (Along(back, axis) == 0) continue;
      Along(position, axis) += Along(back, axis);
      Along(velocity, axis) = 0;
    }
  }
  SetContentPosition(position);
}

void ScrollView::OnFrame() {
  if (!content || !Viewport()) return;
  const float dt = GetTree().time.unscaledDeltaTime;
  // The speed sample below divides by dt.
  if (dt <= 0) return;
  if (animating) {
    animationTime += dt;
    const float t = std::min(1.0f, animationTime / animationLength);
    ApplyNormalized(Lerp(animationFrom, animationTo, Evaluate(kDefaultEase, t)));
    animating = t < 1;
  } else if (!dragging) {
    Glide(dt);
  } else if (inertia) {
    // The finger's speed, smoothed over the last few frames, is what the content glides on with.
    const Vec2 frameVelocity = (content->anchoredPosition - lastFramePosition) * (1 / dt);
    // A frame of 0.02 s counts for a fifth, and one of 0.1 s or more replaces the old speed. A
    // finger held still before release lets the speed fade, so the content is not flung.
    velocity = Lerp(velocity, frameVelocity, std::min(1.0f, dt * 10));
  }
  lastFramePosition = content->anchoredPosition;
}

}  // namespace glimmora
