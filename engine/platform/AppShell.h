#pragma once
// The app shell: the portrait window with its SDL renderer, and the events of the player and the
// system gathered into one InputQueue per frame. A headless shell has the same API without a
// window and without SDL video (nothing needs a display); its events are the ones the app posts.
//
// The shell tracks focus and minimize state and publishes AppLifecycle::applicationPaused. While
// paused it drops player input (pointers, keys, text) and keeps the lifecycle events, so the
// queue cannot grow while nobody reads it.
#include <string>

#include "engine/gfx/Rect.h"
#include "engine/platform/InputEvent.h"

struct SDL_Window;
struct SDL_Renderer;

namespace glimmora {

struct PixelSize {
  int width = 0, height = 0;
  friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

struct AppShellOptions {
  bool headless = false;
  PixelSize windowSize{540, 960};  // shrunk to fit the screen, keeping the portrait shape
  std::string title = "Glimmora";
};

class AppShell {
 public:
  explicit AppShell(const AppShellOptions& options = {});
  ~AppShell();
  AppShell(const AppShell&) = delete;
  AppShell& operator=(const AppShell&) = delete;

  // False when the window or its renderer could not be made (the reason is logged). A headless
  // shell is always open.
  bool IsOpen() const { return headless || renderer != nullptr; }
  bool Headless() const { return headless; }
  // None when headless. The renderer stays the shell's: destroy whatever draws with it first.
  SDL_Window* Window() const { return window; }
  SDL_Renderer* Renderer() const { return renderer; }
  // The window in window pixels (where pointer positions live) and the pixels it draws (larger on
  // a HiDPI screen).
  PixelSize WindowSize() const { return windowSize; }
  PixelSize DrawableSize() const { return drawableSize; }

  // Moves every pending SDL event into Input() (nothing to do when headless).
  void PumpEvents();
  // Adds an event as if the system had sent it: headless runs feed their script this way.
  void Post(const InputEvent& event);
  // This frame's events; FrameLoop clears it after each frame.
  InputQueue& Input() { return input; }

  bool QuitRequested() const { return quitRequested; }
  void RequestQuit() { quitRequested = true; }
  bool Paused() const { return !focused || minimized; }
  // How many times the app has gone into the background so far. A browser runs no frame while
  // its page is hidden, so the hide and the return reach the game together: the count still
  // tells that a pause came in between.
  int PauseCount() const { return pauseCount; }

  // Text entry for a focused text field: typed text and IME composition arrive only while it is
  // on. Starting it is also the request to show the on-screen keyboard, where there is one.
  void StartTextInput();
  void StopTextInput();
  bool TextInputActive() const { return textInputActive; }
  // Where the text being typed is, in window pixels, so the IME places its candidate list near.
  void SetTextInputRect(IntRect rect);
  bool ScreenKeyboardShown() const;

  // Shows the frame drawn on Renderer().
  void Present();

 private:
  bool OpenWindow(const AppShellOptions& options);
  void ReadSizes();
  // Applies the newest queued event to the shell's state, or drops it when it is player input
  // arriving while paused.
  void Admit();

  bool headless;
  bool videoStarted = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  PixelSize windowSize, drawableSize;
  InputQueue input;
  bool quitRequested = false;
  bool focused = true;
  bool minimized = false;
  int pauseCount = 0;
  bool textInputActive = false;
};

}  // namespace glimmora
