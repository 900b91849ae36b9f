#include "engine/platform/FrameLoop.h"

#include <thread>

namespace glimmora {
namespace {

// How often a paused loop looks for the app coming back.
constexpr std::chrono::milliseconds kPausedPollInterval{50};

}  // namespace

void FrameLoop::Run(const Frame& frame) {
  while (Step(frame)) {
  }
}

bool FrameLoop::Step(const Frame& frame) {
  if (!started) {
    lastFrame = deadline = Clock::now();
    started = true;
  }
  if (shell.QuitRequested()) return false;
  if (shell.Paused()) {
    shell.PumpEvents();  // only to notice the app coming back; the next frame reads the events
    if (shell.QuitRequested()) return false;
    std::this_thread::sleep_for(kPausedPollInterval);
    lastFrame = deadline = Clock::now();
    return true;
  }

  const Clock::time_point begin = Clock::now();
  frame(std::chrono::duration<double>(begin - lastFrame).count());
  lastFrame = begin;
  if (shell.QuitRequested()) return false;

  if (targetFrameRate > 0) {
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
