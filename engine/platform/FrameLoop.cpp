#include "engine/platform/FrameLoop.h"

#include <thread>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include "engine/core/Async.h"
#endif

namespace glimmora {
namespace {

// How often a paused loop looks for the app coming back.
constexpr std::chrono::milliseconds kPausedPollInterval{50};
// The frame rate an uncapped loop's first frame after a pause is given the time of.
constexpr double kUncappedFrameRate = 60;

#if defined(__EMSCRIPTEN__)
// The browser paces frames itself (requestAnimationFrame) and must not be blocked by a sleep.
constexpr bool kLoopSleeps = false;
// The share of a 60 Hz frame left to background jobs (decodes, file writes) after each frame.
constexpr double kBackgroundJobBudget = 0.004;
#else
constexpr bool kLoopSleeps = true;
#endif

}  // namespace

#if defined(__EMSCRIPTEN__)
// The browser calls each frame and must get control back after it, so Run hands the loop to it
// and returns at once: the loop and `frame` must outlive the caller (both stay on the heap).
void FrameLoop::Run(const Frame& frame) {
  struct Callback {
    FrameLoop* loop;
    Frame frame;
  };
  emscripten_set_main_loop_arg(
      [](void* arg) {
        auto* callback = static_cast<Callback*>(arg);
        if (!callback->loop->Step(callback->frame)) {
          emscripten_cancel_main_loop();
          delete callback;
          return;
        }
        RunBackgroundJobsFor(kBackgroundJobBudget);
      },
      new Callback{this, frame}, 0, 0);
}
#else
void FrameLoop::Run(const Frame& frame) {
  while (Step(frame)) {
  }
}
#endif

bool FrameLoop::Step(const Frame& frame) {
  if (!started) {
    lastFrame = deadline = Clock::now();
    started = true;
  }
  // The events are read before deciding on a frame; the frame reads them from the queue.
  shell.PumpEvents();
  if (shell.QuitRequested()) return false;
  if (shell.Paused()) {
    if (kLoopSleeps) std::this_thread::sleep_for(kPausedPollInterval);
    lastFrame = deadline = Clock::now();
    return true;
  }

  const Clock::time_point begin = Clock::now();
  if (shell.PauseCount() != pausesSeen) {
    pausesSeen = shell.PauseCount();
    const double frameSeconds = 1.0 / (targetFrameRate > 0 ? targetFrameRate : kUncappedFrameRate);
    lastFrame = begin - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds));
  }
  frame(std::chrono::duration<double>(begin - lastFrame).count());
  lastFrame = begin;
  if (shell.QuitRequested()) return false;

  if (kLoopSleeps && targetFrameRate > 0) {
    deadline += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
    const Clock::time_point now = Clock::now();
    if (deadline > now) {
      std::this_thread::sleep_until(deadline);
    } else {
      deadline = now;  // behind: start the next frame at once rather than rushing to catch up
    }
  }
  return true;
}

}  // namespace glimmora
