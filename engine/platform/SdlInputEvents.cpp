/*
 * Maps one SDL event to at most one queued InputEvent: a switch on the event type hands the larger
 * families to small helpers and fills the simple ones in place. Whatever is refused is refused
 * before queue.Add, so a false result means the queue was left untouched. Mouse and finger
 * positions both leave here in window coordinates, and no state is kept between calls.
 */
#include "engine/platform/SdlInputEvents.h"

namespace glimmora {
namespace {

// SDL's masks cover the left and right key together, so either Shift sets kModShift. Lock keys
// such as Caps Lock are dropped.
std::uint8_t Modifiers(Uint16 sdlModifiers) {
  std::uint8_t bits = 0;
  if (sdlModifiers & KMOD_SHIFT) bits |= kModShift;
  if (sdlModifiers & KMOD_CTRL) bits |= kModCtrl;
  if (sdlModifiers & KMOD_ALT) bits |= kModAlt;
  if (sdlModifiers & KMOD_GUI) bits |= kModGui;
  return bits;
}

// The constant true lets callers return this call directly as their own "event added" answer.
bool AddPointer(InputQueue& queue, InputEventType type, std::int64_t id, Vec2 position) {
  InputEvent& added = queue.Add(type);
  added.pointerId = id;
  added.position = position;
  return true;
}

Vec2 MousePosition(Sint32 x, Sint32 y) { return {static_cast<float>(x), static_cast<float>(y)}; }

bool AddMouseButton(const SDL_MouseButtonEvent& button, InputEventType type, InputQueue& queue) {
  // Touches already arrive as finger events; SDL's mouse copies of them would press twice.
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return false;
  return AddPointer(queue, type, kMousePointerId, MousePosition(button.x, button.y));
}

// Scales SDL's 0..1 position to the window: x 0.5 in a window 800 wide becomes 400. Finger id 0
// becomes kFirstFingerPointerId itself, and higher ids follow on from there.
bool AddFinger(const SDL_TouchFingerEvent& finger, InputEventType type, Vec2 windowSize, InputQueue& queue) {
  return AddPointer(queue, type, kFirstFingerPointerId + finger.fingerId,
                    {finger.x * windowSize.x, finger.y * windowSize.y});
}

bool AddKey(const SDL_KeyboardEvent& key, InputEventType type, InputQueue& queue) {
  const char* name = SDL_GetKeyName(key.keysym.sym);
  // Tested before Add, because an entry once added would stay in the queue with no key name.
  if (!name || !*name) return false;  // a key SDL has no name for
  InputEvent& added = queue.Add(type);
  added.key = name;
  added.modifiers = Modifiers(key.keysym.mod);
  // Repeats of a held key are queued as further KeyDown events; this flag is what tells them from
  // the first press.
  added.repeat = key.repeat != 0;
  return true;
}

bool AddWindowEvent(const SDL_WindowEvent& window, InputQueue& queue) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: queue.Add(InputEventType::FocusLost); return true;
    case SDL_WINDOWEVENT_FOCUS_GAINED: queue.Add(InputEventType::FocusGained); return true;
    case SDL_WINDOWEVENT_MINIMIZED: queue.Add(InputEventType::Minimized); return true;
    case SDL_WINDOWEVENT_RESTORED: queue.Add(InputEventType::Restored); return true;
    // A browser tab hidden behind another, or a phone's page in the background.
    case SDL_WINDOWEVENT_HIDDEN: queue.Add(InputEventType::Minimized); return true;
    // Counterpart of HIDDEN, so a tab that comes back undoes the Minimized queued for it. It can
    // also arrive with no Minimized before it, when the window is first shown.
    case SDL_WINDOWEVENT_SHOWN: queue.Add(InputEventType::Restored); return true;
    default: return false;
  }
}

}  // namespace

bool TranslateSdlEvent(const SDL_Event& event, Vec2 windowSize, InputQueue& queue) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return AddMouseButton(event.button, InputEventType::PointerDown, queue);
    case SDL_MOUSEBUTTONUP: return AddMouseButton(event.button, InputEventType::PointerUp, queue);
    case SDL_MOUSEMOTION:
      // As with the buttons, a finger's drag would otherwise move the mouse pointer as well.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
      return AddPointer(queue, InputEventType::PointerMove, kMousePointerId,
                        MousePosition(event.motion.x, event.motion.y));
    case SDL_FINGERDOWN: return AddFinger(event.tfinger, InputEventType::PointerDown, windowSize, queue);
    case SDL_FINGERMOTION: return AddFinger(event.tfinger, InputEventType::PointerMove, windowSize, queue);
    case SDL_FINGERUP: return AddFinger(event.tfinger, InputEventType::PointerUp, windowSize, queue);
    case SDL_KEYDOWN: return AddKey(event.key, InputEventType::KeyDown, queue);
    case SDL_KEYUP: return AddKey(event.key, InputEventType::KeyUp, queue);
    case SDL_TEXTINPUT: queue.Add(InputEventType::TextInput).text = event.text.text; return true;
    case SDL_TEXTEDITING: {
      // Queued even when the text is empty, so that clearing a composition reaches the game too.
      InputEvent& added = queue.Add(InputEventType::TextEditing);
      added.text = event.edit.text;
      added.editCursor = event.edit.start;
      added.editLength = event.edit.length;
      return true;
    }
    case SDL_WINDOWEVENT: return AddWindowEvent(event.window, queue);
    case SDL_QUIT: queue.Add(InputEventType::Quit); return true;
    default: return false;
  }
}

}  // namespace glimmora
