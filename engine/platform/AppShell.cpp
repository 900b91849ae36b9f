/*
 * Opens a window with its renderer and turns SDL's events into the queue a frame reads. PumpEvents
 * and Post both put an event at the queue's end and then call Admit, which drops it or applies it
 * to the focus, minimize and quit flags. Pausing is worked out from those flags rather than
 * stored, and is published when it flips. Without a window, PumpEvents, Present and the SDL text
 * calls do nothing, while Post still works.
 */
#include "engine/platform/AppShell.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/PageTextEntry.h"
#include "engine/platform/SdlInputEvents.h"

namespace glimmora {
namespace {

bool IsPlayerInput(InputEventType type) {
  switch (type) {
    case InputEventType::PointerDown:
    case InputEventType::PointerMove:
    case InputEventType::PointerUp:
    case InputEventType::KeyDown:
    case InputEventType::KeyUp:
    case InputEventType::TextInput:
    case InputEventType::TextEditing: return true;
    default: return false;
  }
}

// The requested size, scaled down (same shape) when it is taller than the screen's usable area,
// with room left for the window's title bar.
PixelSize FitToScreen(PixelSize requested) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return requested;
  const int maxHeight = usable.h * 9 / 10;
  if (requested.height <= maxHeight || maxHeight <= 0) return requested;
  // Multiplying before dividing keeps the shape to within a pixel: with 1000 usable rows maxHeight
  // is 900, and 540x960 becomes 506x900. The max keeps a very narrow request at least one pixel
  // wide.
  return {std::max(1, requested.width * maxHeight / requested.height), maxHeight};
}

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

AppShell::AppShell(const AppShellOptions& options) : headless(options.headless) {
  // Headless skips OpenWindow, so SDL is not touched. A failed open also takes the requested size,
  // and IsOpen stays false because renderer is null.
  if (headless || !OpenWindow(options)) windowSize = drawableSize = options.windowSize;
}

AppShell::~AppShell() {
  // The renderer goes before the window it draws to, and video last. Each step is guarded because
  // OpenWindow may have stopped halfway.
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool AppShell::OpenWindow(const AppShellOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(SdlError("Window: cannot start SDL video"));
    return false;
  }
  videoStarted = true;
  const PixelSize size = FitToScreen(options.windowSize);
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                            size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    Log::Error(SdlError("Window: cannot open the window"));
    return false;
  }
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) {
    Log::Info(SdlError("Window: no accelerated renderer, drawing in software"));
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    Log::Error(SdlError("Window: cannot create a renderer"));
    return false;
  }
  // SDL turns text input on with the video; it should only run while a text field wants it.
  SDL_StopTextInput();
  ReadSizes();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  Log::Info("Window: " + std::to_string(windowSize.width) + "x" + std::to_string(windowSize.height) + " (drawable " +
            std::to_string(drawableSize.width) + "x" + std::to_string(drawableSize.height) + "), renderer " +
            (info.name ? info.name : "unknown"));
  return true;
}

void AppShell::ReadSizes() {
  SDL_GetWindowSize(window, &windowSize.width, &windowSize.height);
  if (SDL_GetRendererOutputSize(renderer, &drawableSize.width, &drawableSize.height) != 0) drawableSize = windowSize;
}

void AppShell::PumpEvents() {
  if (!window) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // The size is read again before translating, so this event and those after it use the new
    // window size.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ReadSizes();
    const Vec2 size{static_cast<float>(windowSize.width), static_cast<float>(windowSize.height)};
    if (TranslateSdlEvent(event, size, input)) Admit();
  }
}

void AppShell::Post(const InputEvent& event) {
  input.Add(event);
  Admit();
}

void AppShell::Admit() {
  // Relies on the caller having just added an event; on an empty queue the index would be invalid.
  const InputEvent& event = input[input.Size() - 1];
  if (Paused() && IsPlayerInput(event.type)) {
    input.DropLast();
    return;
  }
  // The two flags overlap, so the combined state is compared. FocusLost, Minimized, Restored,
  // FocusGained publishes true at the first and false at the last, and raises pauseCount once.
  const bool wasPaused = Paused();
  switch (event.type) {
    case InputEventType::FocusLost: focused = false; break;
    case InputEventType::FocusGained: focused = true; break;
    case InputEventType::Minimized: minimized = true; break;
    case InputEventType::Restored: minimized = false; break;
    case InputEventType::Quit: quitRequested = true; break;
    default: break;
  }
  if (Paused() == wasPaused) return;
  // Counted before publishing, so a subscriber that asks for PauseCount() already sees this pause.
  if (Paused()) ++pauseCount;
  AppLifecycle::applicationPaused.Publish(Paused());
}

void AppShell::StartTextInput() {
  // Set even without a window, so headless runs can still ask TextInputActive().
  textInputActive = true;
  if (!window) return;
  SDL_StartTextInput();
  SetPageTextEntry(true);
}

void AppShell::StopTextInput() {
  textInputActive = false;
  if (!window) return;
  SDL_StopTextInput();
  SetPageTextEntry(false);
}

void AppShell::SetTextInputRect(IntRect rect) {
  if (!window) return;
  SDL_Rect area{rect.x, rect.y, rect.width, rect.height};
  SDL_SetTextInputRect(&area);
}

bool AppShell::ScreenKeyboardShown() const { return window && SDL_IsScreenKeyboardShown(window); }

void AppShell::Present() {
  if (renderer) SDL_RenderPresent(renderer);
}

}  // namespace glimmora
