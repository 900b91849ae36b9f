#pragma once
// Drives a frame host with a fixed frame duration (1/60 s by default), for headless runs and
// tests: the same inputs always give the same frames.
#include <cmath>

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
  double Step() const { return step; }

 private:
  FrameHost& host;
  double step;
};

}  // namespace glimmora
