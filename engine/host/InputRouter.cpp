/*
 * Turns one frame's queue of input events, in order, into calls on the UI's event system, the
 * keyboard state and the focused text field. Pointer events go through a table whose index is the
 * slot given to the event system. The table outlives the frame, so a press, its moves and its
 * release share one slot.
 */
#include "engine/host/InputRouter.h"

#include "engine/platform/Keyboard.h"
#include "engine/ui/TextInput.h"

namespace glimmora {

void InputRouter::Deliver(const InputQueue& queue, PixelSize window, PixelSize drawable) {
  Keyboard::BeginFrame();
  // A 400-wide window on an 800-wide drawable gives scale 2, so x 100 becomes 200. A window size
  // of zero gives 1 instead of dividing by zero.
  const Vec2 scale{window.width > 0 ? static_cast<float>(drawable.width) / static_cast<float>(window.width) : 1.0f,
                   window.height > 0 ? static_cast<float>(drawable.height) / static_cast<float>(window.height) : 1.0f};
  for (const InputEvent& event : queue) {
    switch (event.type) {
      case InputEventType::PointerDown:
      case InputEventType::PointerMove:
      case InputEventType::PointerUp:
        DeliverPointer(event, {event.position.x * scale.x, event.position.y * scale.y});
        break;
      case InputEventType::KeyDown:
        if (!event.repeat) Keyboard::Press(event.key);
        DeliverEditingKey(event);
        break;
      case InputEventType::TextInput:
        // Focus is looked up for each event, since an earlier one in the queue may have moved it.
        if (TextInput* field = TextInput::Focused()) field->InsertText(event.text);
        break;
      case InputEventType::TextEditing:
        if (TextInput* field = TextInput::Focused()) field->SetComposition(event.text);
        break;
      default: break;  // lifecycle events: the shell has already acted on them
    }
  }
}

void InputRouter::DeliverEditingKey(const InputEvent& event) {
  TextInput* field = TextInput::Focused();
  if (!field) return;
  if (event.key == "Backspace") {
    field->Backspace();  // held down, it repeats
  } else if (!event.repeat && (event.key == "Return" || event.key == "Keypad Enter")) {
    field->Submit();
  }
}

int InputRouter::SlotOf(std::int64_t pointerId) const {
  for (std::size_t i = 0; i < held.size(); ++i) {
    // A released entry keeps its old id, so `down` must be tested too.
    if (held[i].down && held[i].pointerId == pointerId) return static_cast<int>(i);
  }
  return -1;
}

void InputRouter::DeliverPointer(const InputEvent& event, Vec2 pixels) {
  int slot = SlotOf(event.pointerId);
  switch (event.type) {
    case InputEventType::PointerDown: {
      // Down again without an up between: the release was lost, so end that press first.
      if (slot >= 0) events.PointerUp(slot, held[static_cast<std::size_t>(slot)].position);
      // Skipped when the pointer already had a slot; otherwise takes the lowest free one. With 0
      // and 1 held and 0 released, the next press gets 0.
      for (std::size_t i = 0; slot < 0 && i < held.size(); ++i) {
        if (!held[i].down) slot = static_cast<int>(i);
      }
      if (slot < 0) return;  // more fingers than the event system follows
      held[static_cast<std::size_t>(slot)] = {true, event.pointerId, pixels};
      events.PointerDown(slot, pixels);
      break;
    }
    case InputEventType::PointerMove:
      if (slot < 0) return;  // the mouse hovering: only a pressed pointer touches anything
      held[static_cast<std::size_t>(slot)].position = pixels;
      events.PointerMove(slot, pixels);
      break;
    default:
      if (slot < 0) return;
      held[static_cast<std::size_t>(slot)].down = false;
      events.PointerUp(slot, pixels);
      break;
  }
}

void InputRouter::ReleaseAll() {
  for (std::size_t i = 0; i < held.size(); ++i) {
    if (!held[i].down) continue;
    // Freed here, so a release that still arrives later finds no slot and is ignored.
    held[i].down = false;
    events.PointerUp(static_cast<int>(i), held[i].position);
  }
}

}  // namespace glimmora
