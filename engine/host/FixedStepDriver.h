#pragma once
// Drives a frame host with a fixed frame duration (1/60 s by default), for headless runs and
// tests: the same inputs always give the same frames.
#include <cmath>
#include <cstddef>

#include "engine/core/Async.h"
#include "engine/host/FrameHost.h"

namespace glimmora {

class FixedStepDriver {
 public:
  static constexpr double kDefaultStep = 1.0 / 60.0;

  explicit FixedStepDriver(FrameHost& host, double step = kDefaultStep) : host(host), step(step) {}

  void Frames(int count) {
    for (int i = 0; i < count; ++i) host.RunFrame(step);
  }
  // As many frames as cover `seconds` of real time (at least one when seconds > 0).
  void Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds / step - 1e-9))); }
  // Frames until background work has settled: the worker is idle and a few frames in a row
  // queued nothing new (a routine that awaits one job often queues the next a frame later).
  // Gives up after a bounded number of frames, for a screen that keeps queueing work.
  void Settle() {
    constexpr int kQuietFrames = 3, kMostFrames = 600;
    for (int quiet = 0, frames = 0; quiet < kQuietFrames && frames < kMostFrames; ++frames) {
      const std::size_t before = BackgroundJobsQueued();
      WaitForBackgroundJobs();
      Frames(1);
      quiet = BackgroundJobsQueued() == before ? quiet + 1 : 0;
    }
  }
  double Step() const { return step; }

 private:
  FrameHost& host;
  double step;
};

}  // namespace glimmora
