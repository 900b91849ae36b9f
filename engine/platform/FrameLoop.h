#pragma once
// The real-time pace of the windowed game: runs one frame (FrameHost::RunFrame, which pumps the
// shell's events and clears them) with the real time since the previous one, and sleeps out the
// rest of the frame when a target frame rate is set. While the app is paused no frame runs, but
// events are still pumped so the loop notices when it comes back; the time spent paused is not
// handed to the next frame, which gets one frame's time instead. That holds too when the pause
// is only seen afterwards (a browser runs no frame while its page is hidden, so the hide and
// the return arrive together). Headless runs and tests step their host with a FixedStepDriver.
#include <chrono>
#include <functional>

#include "engine/platform/AppShell.h"

namespace glimmora {

class FrameLoop {
 public:
  using Frame = std::function<void(double realDelta)>;

  explicit FrameLoop(AppShell& shell) : shell(shell) {}

  // Frames per second to cap at; 0 or less runs uncapped (a vsynced renderer still paces).
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
  int TargetFrameRate() const { return targetFrameRate; }

  // Steps until quit is requested. In the browser it hands the steps to the page's frame
  // callback and returns at once; the loop must then stay alive (on the heap).
  void Run(const Frame& frame);
  // One pass of the loop: a frame unless paused, then the wait. False once quit is requested.
  bool Step(const Frame& frame);

 private:
  using Clock = std::chrono::steady_clock;

  AppShell& shell;
  int targetFrameRate = 60;
  bool started = false;
  int pausesSeen = 0;  // the shell's PauseCount() when the previous frame ran
  Clock::time_point lastFrame;  // when the previous frame began (or the loop started / resumed)
  Clock::time_point deadline;   // when the next frame may begin
};

}  // namespace glimmora
