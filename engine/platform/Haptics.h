#pragma once
// Short vibrations for taps. On this desktop build they go to the first rumble device SDL finds
// (a haptic device, else a game controller that can rumble); without one each call logs a line
// instead. Main thread only; cheap, and never fails.
namespace glimmora {

class Haptics {
 public:
  // A light ~20 ms rumble.
  static void LightImpact();
  // Whether a rumble device was found (looked for once, on first use).
  static bool HasDevice();
};

}  // namespace glimmora
