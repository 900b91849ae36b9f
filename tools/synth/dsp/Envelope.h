#pragma once
// ADSR envelope in closed form: a linear attack to 1, an exponential-shaped fall to the sustain
// level, and after the key is let go an exponential-shaped release that reaches exactly 0 at
// `release` seconds. Letting go during the attack or decay releases from the level reached, so
// the curve never jumps.
namespace glimmora::synth {

struct Adsr {
  // Shorter attacks and releases than these click; they are raised to them.
  static constexpr float kMinAttack = 0.001f;
  static constexpr float kMinRelease = 0.002f;

  float attack = 0.005f;  // seconds
  float decay = 0.1f;     // seconds
  float sustain = 1.0f;   // level 0..1
  float release = 0.1f;   // seconds

  // Level at `t` seconds after the note starts, the key held for `gate` seconds.
  float Level(float t, float gate) const;
  // Seconds until the level is 0 for good.
  float End(float gate) const;

 private:
  float HeldLevel(float t) const;
};

}  // namespace glimmora::synth
