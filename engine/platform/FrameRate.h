#pragma once
// The frame rate the game asks for (its TargetFrameRate component sets it at start). The
// windowed app hands it to its FrameLoop every frame, so a change applies from the next frame
// on. 0 or less: uncapped (a vsynced renderer still paces). Headless runs step a fixed 1/60 s
// and ignore it.
namespace glimmora {

class FrameRate {
 public:
  static void SetTarget(int framesPerSecond) { target = framesPerSecond; }
  static int Target() { return target; }

 private:
  static inline int target = 60;
};

}  // namespace glimmora
