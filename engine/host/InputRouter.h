#pragma once
// Hands one frame of the shell's events to the game: pointers to the UI's event system, key
// presses to Keyboard, typed text, IME composition, Backspace and Return to the focused text
// field (TextInput::Focused()). Pointer positions arrive in window
// pixels and are scaled to the drawable pixels the UI lays out in (they differ on HiDPI
// screens). Each pressed pointer (the mouse or a finger) gets its own event-system slot while it
// is down; the first one down is slot 0, the primary pointer.
#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/platform/AppShell.h"
#include "engine/platform/InputEvent.h"
#include "engine/ui/EventSystem.h"

namespace glimmora {

class InputRouter {
 public:
  explicit InputRouter(EventSystem& events) : events(events) {}

  void Deliver(const InputQueue& queue, PixelSize window, PixelSize drawable);
  // Lifts every pointer that is down where it last was (the app lost focus, so their releases
  // will never come).
  void ReleaseAll();

 private:
  struct Held {
    bool down = false;
    std::int64_t pointerId = 0;
    Vec2 position;  // drawable pixels
  };

  void DeliverPointer(const InputEvent& event, Vec2 pixels);
  // Backspace and Return edit the focused text field.
  void DeliverEditingKey(const InputEvent& event);
  // The slot of a pointer that is down, or -1.
  int SlotOf(std::int64_t pointerId) const;

  EventSystem& events;
  std::array<Held, EventSystem::kMaxPointers> held;
};

}  // namespace glimmora
