#pragma once
// What a pointer (a finger, or the mouse acting as one) tells the element it touches. A
// component takes part by deriving from the handler interfaces it needs; the event system sends
// each event to the first element, from the one hit upwards, that handles it.
#include "engine/core/Math.h"
#include "engine/core/NodeId.h"

namespace glimmora {

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       // pixels
  Vec2 pressPosition;  // where it went down
  Vec2 delta;          // movement since the last event, pixels
  bool dragging = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};
// A tap: down and up on the same element without dragging in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};
// A finger touches the element or slides onto it / lifts or slides off it.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& data) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
  virtual void OnDrag(const PointerEventData& data) = 0;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace glimmora
