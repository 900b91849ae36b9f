#pragma once
// The path of a rotation shake, as offsets from the start rotation. The shake swings back and
// forth `vibrato` times a second at a steady pace: each swing reverses the last one's direction,
// turned aside by a random angle of up to `randomness` degrees (0: straight back, 180: any
// direction), and reaches `strength` degrees on each axis (less and less towards the end when
// fading out). The path starts and ends at zero, so a finished shake leaves the start rotation
// exactly. Swings are drawn as the shake reaches them, so a long shake costs no memory.
#include "engine/core/Math.h"

namespace glimmora {

class TweenShake {
 public:
  TweenShake() = default;
  TweenShake(Vec3 strength, int vibrato, float randomness, bool fadeOut)
      : strength(strength), vibrato(vibrato), randomness(randomness), fadeOut(fadeOut) {}

  // Starts the path of a shake lasting `duration` seconds (at least one swing).
  void Begin(float duration);
  // The offset at `progress` 0..1 of the shake; zero at 0 and from 1 on. Progress only moves
  // forward: the swings passed are not kept.
  Vec3 Offset(float progress);

 private:
  Vec3 Swing(int index);
  void NextSegment();

  Vec3 strength;
  int vibrato = 0;
  float randomness = 0;
  bool fadeOut = false;
  int swings = 0;
  int segment = 0;  // segment k runs from the end of swing k to the end of swing k + 1
  Vec3 direction;   // of the last swing drawn, a unit vector
  Vec3 segmentStart, segmentEnd;
};

}  // namespace glimmora
