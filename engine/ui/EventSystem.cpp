#include "engine/ui/EventSystem.h"

#include "engine/core/Tree.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextInput.h"

namespace glimmora {
namespace {

// The first component of type Handler on `node` or above it.
template <class Handler>
Handler* FindHandler(Node* node, Node** owner = nullptr) {
  for (Node* n = node; n; n = n->Parent()) {
    for (const auto& component : n->Components()) {
      if (auto* handler = dynamic_cast<Handler*>(component.get())) {
        if (owner) *owner = n;
        return handler;
      }
    }
  }
  return nullptr;
}

template <class Handler>
NodeId HandlerNode(Node* hit) {
  Node* owner = nullptr;
  return FindHandler<Handler>(hit, &owner) ? owner->Id() : NodeId{};
}

// Every component of type Handler on the target node gets the event (a button and the effects
// beside it all hear the same press), in component order.
template <class Handler, class Send>
void SendTo(Tree& tree, NodeId target, Send send) {
  Node* node = tree.Resolve(target);
  if (!node || !node->Visible()) return;
  // A handler may add components (the list can move): index afresh each time, and only the
  // components there were when the event came hear it.
  const std::size_t count = node->Components().size();
  for (std::size_t i = 0; i < count; ++i) {
    if (auto* handler = dynamic_cast<Handler*>(node->Components()[i].get())) send(*handler);
  }
}

}  // namespace

Graphic* EventSystem::Raycast(Tree& tree, Vec2 pixels) {
  const auto& canvases = Canvas::All(tree);  // this tree's only: a hit is resolved in it
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    if (!(*it)->Visible()) continue;
    if (Graphic* hit = (*it)->Raycast(pixels)) return hit;
  }
  return nullptr;
}

EventSystem::PointerState* EventSystem::State(int pointerId) {
  return pointerId >= 0 && pointerId < kMaxPointers ? &pointers[static_cast<std::size_t>(pointerId)] : nullptr;
}

bool EventSystem::PrimaryPressedThisFrame() const { return pointers[0].pressFrame == tree.time.frameCount; }

void EventSystem::UpdateHover(PointerState& state, Node* hitNode) {
  const NodeId now = hitNode ? HandlerNode<IPointerEnterHandler>(hitNode) : NodeId{};
  if (now == state.hovered) return;
  const NodeId before = state.hovered;
  state.hovered = now;
  SendTo<IPointerExitHandler>(tree, before, [&](IPointerExitHandler& h) { h.OnPointerExit(state.data); });
  SendTo<IPointerEnterHandler>(tree, now, [&](IPointerEnterHandler& h) { h.OnPointerEnter(state.data); });
}

void EventSystem::PointerDown(int pointerId, Vec2 pixels) {
  PointerState* state = State(pointerId);
  if (!state) return;
  *state = {};
  state->down = true;
  state->pressFrame = tree.time.frameCount;
  state->data = {pointerId, pixels, pixels, {}, false};
  Graphic* hit = Raycast(tree, pixels);
  Node* hitNode = hit ? &hit->GetNode() : nullptr;
  TextInput::PressLanded(hitNode);  // a press outside the field being edited ends its edit
  UpdateHover(*state, hitNode);
  if (!hitNode) return;
  state->pressed = HandlerNode<IPointerDownHandler>(hitNode);
  state->clickTarget = HandlerNode<IPointerClickHandler>(hitNode);
  state->dragTarget = HandlerNode<IDragHandler>(hitNode);
  SendTo<IPointerDownHandler>(tree, state->pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(state->data); });
}

void EventSystem::PointerMove(int pointerId, Vec2 pixels) {
  PointerState* state = State(pointerId);
  if (!state || !state->down) return;
  state->data.delta = pixels - state->data.position;
  state->data.position = pixels;
  Graphic* hit = Raycast(tree, pixels);
  UpdateHover(*state, hit ? &hit->GetNode() : nullptr);

  const Vec2 moved = pixels - state->data.pressPosition;
  if (!state->data.dragging && state->dragTarget.Valid() &&
      moved.x * moved.x + moved.y * moved.y >= kDragThresholdPixels * kDragThresholdPixels) {
    state->data.dragging = true;
    state->clickTarget = {};  // a drag is not a tap
    SendTo<IDragHandler>(tree, state->dragTarget, [&](IDragHandler& h) { h.OnBeginDrag(state->data); });
  }
  if (state->data.dragging) {
    SendTo<IDragHandler>(tree, state->dragTarget, [&](IDragHandler& h) { h.OnDrag(state->data); });
  }
}

void EventSystem::PointerUp(int pointerId, Vec2 pixels) {
  PointerState* state = State(pointerId);
  if (!state || !state->down) return;
  state->data.delta = pixels - state->data.position;
  state->data.position = pixels;
  state->down = false;
  Graphic* hit = Raycast(tree, pixels);
  Node* hitNode = hit ? &hit->GetNode() : nullptr;

  SendTo<IPointerUpHandler>(tree, state->pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(state->data); });
  if (state->data.dragging) {
    SendTo<IDragHandler>(tree, state->dragTarget, [&](IDragHandler& h) { h.OnEndDrag(state->data); });
  } else if (state->clickTarget.Valid() && hitNode && HandlerNode<IPointerClickHandler>(hitNode) == state->clickTarget) {
    SendTo<IPointerClickHandler>(tree, state->clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(state->data); });
  }
  UpdateHover(*state, nullptr);  // the finger lifted: it is on nothing now
}

}  // namespace glimmora
