#include "engine/core/TweenShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace glimmora {
namespace {

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
Vec3 PerAxis(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// A random unit vector at right angles to the unit vector `direction`.
Vec3 RandomSide(Vec3 direction) {
  for (;;) {
    const Vec3 r{Random::Value() * 2 - 1, Random::Value() * 2 - 1, Random::Value() * 2 - 1};
    const Vec3 side = r - direction * Dot(r, direction);
    const float length = Length(side);
    if (length > 1e-3f) return side * (1 / length);
  }
}

// The reverse of the unit vector `direction`, turned aside by up to `maxTurn` radians.
Vec3 TurnBack(Vec3 direction, float maxTurn) {
  const float turn = Random::Value() * maxTurn;
  return direction * -std::cos(turn) + RandomSide(direction) * std::sin(turn);
}

}  // namespace

void TweenShake::Begin(float duration) {
  swings = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
  // Swing directions are scaled per axis by the strength. The first one runs along the axes
  // that shake, so a shake without randomness reaches its full strength every time.
  const Vec3 axes{strength.x != 0 ? 1.0f : 0.0f, strength.y != 0 ? 1.0f : 0.0f, strength.z != 0 ? 1.0f : 0.0f};
  direction = Length(axes) > 0 ? axes * (-1 / Length(axes)) : Vec3{0, 0, -1};
  segment = 0;
  segmentStart = {};
  segmentEnd = Swing(1);
}

// The end of swing `index` (1..swings); index swings + 1 is the way back to zero.
Vec3 TweenShake::Swing(int index) {
  if (index > swings) return {};
  direction = TurnBack(direction, std::clamp(randomness, 0.0f, 180.0f) * kDegToRad);
  const float fade = fadeOut ? 1 - static_cast<float>(index) / static_cast<float>(swings + 1) : 1;
  return PerAxis(strength, direction) * fade;
}

void TweenShake::NextSegment() {
  ++segment;
  segmentStart = segmentEnd;
  segmentEnd = Swing(segment + 1);
}

Vec3 TweenShake::Offset(float progress) {
  if (swings == 0 || progress <= 0 || progress >= 1) return {};
  const float at = progress * static_cast<float>(swings + 1);
  const int target = std::min(static_cast<int>(at), swings);
  while (segment < target) NextSegment();
  return Lerp(segmentStart, segmentEnd, std::clamp(at - static_cast<float>(segment), 0.0f, 1.0f));
}

}  // namespace glimmora
