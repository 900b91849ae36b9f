#pragma once
// The real-time frame loop of the windowed game: pumps the shell's events, runs one frame with
// the real time since the previous one, clears the input, and sleeps out the rest of the frame
// when a target frame rate is set. While the app is paused no frame runs, but events are still
// pumped so the loop notices when it comes back; the time spent paused is not handed to the next
// frame. Headless runs and tests drive their tree with a FixedStepDriver instead.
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

  // Steps until quit is requested.
  void Run(const Frame& frame);
  // One pass of the loop: pump, then a frame unless paused, then the wait. False once quit is
  // requested (the queue then keeps the events of the last pump).
  bool Step(const Frame& frame);

 private:
  using Clock = std::chrono::steady_clock;

  AppShell& shell;
  int targetFrameRate = 60;
  bool started = false;
  Clock::time_point lastFrame;  // when the previous frame began (or the loop started / resumed)
  Clock::time_point deadline;   // when the next frame may begin
};

}  // namespace glimmora
