/*
 * Checks how events become queued input, a pause state and a quit request, and how the frame loop
 * acts on these. The windowed tests push events into SDL's own queue and collect them with
 * PumpEvents; the headless ones hand ready-made events straight to Post. Both routes end in the
 * shell's Input queue, which the frame callback has to clear, or the next frame would see the same
 * events again. The loop runs no frame while the shell is paused, and its Step returns false once
 * quit is requested.
 */
#include "engine/platform/AppShell.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/platform/AppLifecycle.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/SdlInputEvents.h"

namespace glimmora {
namespace {

std::vector<InputEventType> Types(const InputQueue& queue) {
  std::vector<InputEventType> types;
  for (const InputEvent& event : queue) types.push_back(event.type);
  return types;
}

InputEvent Event(InputEventType type) {
  InputEvent event;
  event.type = type;
  return event;
}

// SDL also reports touches as mouse events and marks these copies with SDL_TOUCH_MOUSEID in which;
// the default 0 stands for an ordinary mouse.
void PushMouseButton(Uint32 type, Uint8 button, Sint32 x, Sint32 y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.which = which;
  event.button.x = x;
  event.button.y = y;
  SDL_PushEvent(&event);
}

// Finger positions are fractions of the window from 0 to 1, as SDL reports them, while mouse
// positions are in window units.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  SDL_PushEvent(&event);
}

void PushWindowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  SDL_PushEvent(&event);
}

// A real window on SDL's display-less video driver.
class WindowedShell : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to be set before the shell is built, since SDL picks its video driver when video starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    shell = std::make_unique<AppShell>();
    ASSERT_TRUE(shell->IsOpen());
    shell->PumpEvents();  // whatever SDL says about the new window
    // The tests compare the whole queue, so start-up events must not remain in it.
    shell->Input().Clear();
  }
  void TearDown() override {
    shell.reset();
    unsetenv("SDL_VIDEODRIVER");
  }

  std::unique_ptr<AppShell> shell;
};

TEST_F(WindowedShell, OpensAPortraitWindowWithARenderer) {
  EXPECT_NE(shell->Window(), nullptr);
  EXPECT_NE(shell->Renderer(), nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(shell->Window()), "Glimmora");
  const PixelSize size = shell->WindowSize();
  EXPECT_GT(size.height, size.width);
  EXPECT_NEAR(double(size.width) / size.height, 540.0 / 960.0, 0.01);  // may be shrunk to the screen
  // On a high-density screen the drawable has more pixels than the window has units, so it may be
  // wider but not narrower.
  EXPECT_GE(shell->DrawableSize().width, size.width);
  EXPECT_FALSE(shell->Paused());
  EXPECT_FALSE(SDL_IsTextInputActive());  // only on while a text field asks for it

  shell->StartTextInput();
  EXPECT_TRUE(SDL_IsTextInputActive());
  shell->SetTextInputRect({10, 20, 100, 30});
  EXPECT_FALSE(shell->ScreenKeyboardShown());  // a desktop has none
  shell->StopTextInput();
  EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(WindowedShell, PumpTurnsSdlEventsIntoInputEvents) {
  const PixelSize size = shell->WindowSize();
  PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
  PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20);                // not a touch
  PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 2, SDL_TOUCH_MOUSEID);  // copy of a touch
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 30;
  motion.motion.y = 40;
  SDL_PushEvent(&motion);  // no button held: hover
  PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40);
  PushFinger(SDL_FINGERDOWN, 0, 0.5f, 0.25f);
  PushFinger(SDL_FINGERMOTION, 7, 1.0f, 1.0f);
  PushFinger(SDL_FINGERUP, 0, 0.5f, 0.5f);

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_h;
  key.key.keysym.mod = KMOD_LCTRL;
  key.key.repeat = 1;
  SDL_PushEvent(&key);
  // SDL_PushEvent copies the event, so the same variable can be changed and pushed again.
  key.type = SDL_KEYUP;
  key.key.keysym.sym = SDLK_BACKSPACE;
  key.key.keysym.mod = KMOD_NONE;
  key.key.repeat = 0;
  SDL_PushEvent(&key);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "é字", sizeof(text.text.text));
  SDL_PushEvent(&text);
  SDL_Event edit{};
  edit.type = SDL_TEXTEDITING;
  SDL_strlcpy(edit.edit.text, "にほ", sizeof(edit.edit.text));
  edit.edit.start = 2;
  edit.edit.length = 1;
  SDL_PushEvent(&edit);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);

  shell->PumpEvents();
  const InputQueue& input = shell->Input();
  using T = InputEventType;
  // Fifteen events were pushed and thirteen arrive, in the order of pushing: the right button and
  // the mouse copy of a touch are left out. ASSERT is used because the indexes below need the full
  // length.
  ASSERT_EQ(Types(input), (std::vector{T::PointerDown, T::PointerMove, T::PointerUp, T::PointerDown, T::PointerMove,
                                       T::PointerUp, T::KeyDown, T::KeyUp, T::TextInput, T::TextEditing, T::FocusLost,
                                       T::FocusGained, T::Quit}));
  EXPECT_EQ(input[0].pointerId, kMousePointerId);
  EXPECT_EQ(input[0].position, (Vec2{10, 20}));
  EXPECT_EQ(input[1].position, (Vec2{30, 40}));
  EXPECT_EQ(input[2].pointerId, kMousePointerId);

  EXPECT_EQ(input[3].pointerId, kFirstFingerPointerId);  // finger 0 is not the mouse
  // The fractions are scaled by the window size: in a 540 x 960 window, 0.5 and 0.25 become 270
  // and 240.
  EXPECT_EQ(input[3].position, (Vec2{size.width * 0.5f, size.height * 0.25f}));
  EXPECT_EQ(input[4].pointerId, kFirstFingerPointerId + 7);
  EXPECT_EQ(input[4].position, (Vec2{float(size.width), float(size.height)}));
  EXPECT_EQ(input[5].pointerId, kFirstFingerPointerId);

  // The key's name is the capital letter, although SDLK_h is the small one and Shift is not held.
  EXPECT_EQ(input[6].key, "H");
  EXPECT_EQ(input[6].modifiers, kModCtrl);
  EXPECT_TRUE(input[6].repeat);
  EXPECT_EQ(input[7].key, "Backspace");
  EXPECT_EQ(input[7].modifiers, 0);
  EXPECT_EQ(input[8].text, "é字");
  EXPECT_EQ(input[9].text, "にほ");
  EXPECT_EQ(input[9].editCursor, 2);
  EXPECT_EQ(input[9].editLength, 1);
  // Focus went and came back within one pump, so the pause is over although both events are still
  // in the queue.
  EXPECT_FALSE(shell->Paused());
  EXPECT_TRUE(shell->QuitRequested());
}

TEST(AppShell, HeadlessNeedsNoVideo) {
  AppShell shell({.headless = true, .windowSize = {720, 1280}});
  EXPECT_TRUE(shell.IsOpen());
  EXPECT_EQ(shell.Window(), nullptr);
  EXPECT_EQ(shell.Renderer(), nullptr);
  // Without a window the requested size is reported unchanged, and the drawable has the same size.
  EXPECT_EQ(shell.WindowSize(), (PixelSize{720, 1280}));
  EXPECT_EQ(shell.DrawableSize(), (PixelSize{720, 1280}));
  shell.StartTextInput();
  shell.SetTextInputRect({0, 0, 10, 10});
  EXPECT_TRUE(shell.TextInputActive());
  shell.PumpEvents();
  shell.Present();
  // Holds only if no other shell has left video running, so the windowed tests must shut theirs
  // down when they end.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

// Focus and minimize both pause; only changes are published; player input that arrives while
// paused is dropped, the lifecycle events are kept for the next frame.
TEST(AppShell, PausesWhileUnfocusedOrMinimized) {
  AppShell shell({.headless = true});
  std::vector<bool> published;
  // Declared after the vector its callback writes to, so it is destroyed first.
  Subscription subscription =
      AppLifecycle::applicationPaused.Subscribe([&](bool paused) { published.push_back(paused); });

  using T = InputEventType;
  // FocusLost pauses and publishes true, and PointerDown is dropped. Minimized is a second reason
  // to pause, so nothing is published. FocusGained removes only the first reason, which leaves the
  // shell paused, and KeyDown is dropped too.
  for (T type : {T::FocusLost, T::PointerDown, T::Minimized, T::FocusGained, T::KeyDown}) shell.Post(Event(type));
  EXPECT_TRUE(shell.Paused());
  EXPECT_EQ(published, std::vector<bool>{true});
  // Removes the last reason to pause: false is published, and the PointerDown that follows is
  // kept.
  shell.Post(Event(T::Restored));
  shell.Post(Event(T::PointerDown));
  EXPECT_FALSE(shell.Paused());
  EXPECT_EQ(published, (std::vector<bool>{true, false}));
  EXPECT_EQ(Types(shell.Input()),
            (std::vector{T::FocusLost, T::Minimized, T::FocusGained, T::Restored, T::PointerDown}));
}

TEST(FrameLoop, RunsNoFrameWhilePausedAndStopsOnQuit) {
  AppShell shell({.headless = true});
  FrameLoop loop(shell);
  // A target of 0 means no cap on the frame rate.
  loop.SetTargetFrameRate(0);
  int frames = 0;
  std::vector<InputEventType> seen;
  const FrameLoop::Frame frame = [&](double realDelta) {
    EXPECT_GE(realDelta, 0.0);
    ++frames;
    for (const InputEvent& event : shell.Input()) seen.push_back(event.type);
    shell.Input().Clear();  // as the frame host does at the end of a frame
  };

  EXPECT_TRUE(loop.Step(frame));
  shell.Post(Event(InputEventType::FocusLost));
  // True means that the loop should go on, not that a frame ran: these two steps run none, and the
  // count stays at 1.
  EXPECT_TRUE(loop.Step(frame));
  EXPECT_TRUE(loop.Step(frame));
  EXPECT_EQ(frames, 1);
  shell.Post(Event(InputEventType::FocusGained));
  loop.SetTargetFrameRate(120);
  EXPECT_TRUE(loop.Step(frame));
  EXPECT_EQ(frames, 2);
  // FocusLost was posted before the paused steps, yet it waits in the queue until the first frame
  // after the pause, which sees both events.
  EXPECT_EQ(seen, (std::vector{InputEventType::FocusLost, InputEventType::FocusGained}));

  shell.Post(Event(InputEventType::Quit));
  EXPECT_FALSE(loop.Step(frame));
  EXPECT_EQ(frames, 2);

  AppShell second({.headless = true});
  FrameLoop untilQuit(second);
  // The count goes on from 2, so the third frame of this run brings it to 5 and asks to quit; no
  // further frame may follow.
  untilQuit.Run([&](double) {
    if (++frames == 5) second.RequestQuit();
  });
  EXPECT_EQ(frames, 5);
}

// A browser runs no frame while its page is hidden: the hide and the return reach the loop
// together, and the time away must not be handed to the game as one long frame.
TEST(FrameLoop, AFrameAfterAPauseGetsOneFrameOfTime) {
  AppShell shell({.headless = true});
  FrameLoop loop(shell);
  std::vector<double> deltas;
  const FrameLoop::Frame frame = [&](double realDelta) {
    deltas.push_back(realDelta);
    shell.Input().Clear();
  };
  for (int target : {30, 0}) {  // capped, and uncapped (counted as 60 a second)
    deltas.clear();
    loop.SetTargetFrameRate(target);
    EXPECT_TRUE(loop.Step(frame));
    // Both events are in before the next Step, so Paused() is already false again when the loop
    // looks. The pause has to be noticed in some other way than by that state alone.
    shell.Post(Event(InputEventType::Minimized));
    shell.Post(Event(InputEventType::Restored));
    // Longer than one frame at either rate (about 33 ms and 17 ms), so time away that leaked into
    // the delta would clearly miss the expected value.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the time away
    EXPECT_TRUE(loop.Step(frame));
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_NEAR(deltas[1], 1.0 / (target ? target : 60), 1e-6) << "target " << target;
  }
}

}  // namespace
}  // namespace glimmora
