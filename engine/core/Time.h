#pragma once
// The clocks of one tree. Game time runs at `timeScale` (0 stops it: popups do that while fully
// open); real time always runs. Both advance once per frame by the frame's real duration.
#include <cstdint>

namespace glimmora {

struct Time {
  double time = 0;              // game seconds since start, scaled
  double realTime = 0;          // real seconds since start
  float deltaTime = 0;          // game seconds of the current frame
  float unscaledDeltaTime = 0;  // real seconds of the current frame
  float timeScale = 1;
  std::int64_t frameCount = 0;  // frames begun; the first frame is 1

  void Advance(double realDelta) {
    unscaledDeltaTime = static_cast<float>(realDelta);
    deltaTime = static_cast<float>(realDelta * timeScale);
    time += realDelta * timeScale;
    realTime += realDelta;
    ++frameCount;
  }
};

}  // namespace glimmora
