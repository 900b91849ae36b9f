#pragma once
// Turns SDL's events into the game's InputEvents: the left mouse button as pointer 0, each
// finger as its own pointer, keys by name, typed and composed text, the window's focus and
// minimize state, and quit. Everything else (other buttons, the mouse events SDL synthesizes
// from touches, ...) is left out.
#include <SDL.h>

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/platform/InputEvent.h"

namespace glimmora {

// Finger pointers are numbered from here (the finger's SDL id plus this), so a finger never
// shares the mouse's id.
inline constexpr std::int64_t kFirstFingerPointerId = kMousePointerId + 1;

// Adds the event `event` stands for to `queue` and returns true, or returns false when it does
// not concern the game. `windowSize` (window pixels) places touches, which SDL reports in 0..1.
bool TranslateSdlEvent(const SDL_Event& event, Vec2 windowSize, InputQueue& queue);

}  // namespace glimmora
