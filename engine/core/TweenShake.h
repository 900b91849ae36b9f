#pragma once
// The path of a rotation shake, as offsets from the start rotation. The shake swings back and
// forth `vibrato` times a second: each swing reverses the last one's direction, turned aside by
// a random angle of up to `randomness` degrees (0: straight back, 180: any direction), and
// reaches `strength` degrees on each axis (less and less towards the end when fading out).
// The path starts and ends at zero, so a finished shake leaves the start rotation exactly.
#include <vector>

#include "engine/core/Math.h"

namespace glimmora {

class TweenShake {
 public:
  TweenShake() = default;
  TweenShake(Vec3 strength, int vibrato, float randomness, bool fadeOut)
      : strength(strength), vibrato(vibrato), randomness(randomness), fadeOut(fadeOut) {}

  // Draws the swings of a shake lasting `duration` seconds (at least one swing).
  void Build(float duration);
  // The offset at `progress` 0..1 of the shake; zero at 0 and from 1 on.
  Vec3 Offset(float progress) const;

 private:
  Vec3 strength;
  int vibrato = 0;
  float randomness = 0;
  bool fadeOut = false;
  std::vector<Vec3> points;  // the ends of the swings, between a zero at each end
};

}  // namespace glimmora
