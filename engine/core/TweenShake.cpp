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

void TweenShake::Build(float duration) {
  const int swings = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
  const float maxTurn = std::clamp(randomness, 0.0f, 180.0f) * kDegToRad;
  // Swing directions are unit vectors scaled per axis by the strength; they start along the
  // axes that shake, so a shake without randomness reaches its full strength every time.
  const Vec3 axes{strength.x != 0 ? 1.0f : 0.0f, strength.y != 0 ? 1.0f : 0.0f, strength.z != 0 ? 1.0f : 0.0f};
  Vec3 direction = Length(axes) > 0 ? axes * (-1 / Length(axes)) : Vec3{0, 0, -1};
  points.assign(1, Vec3{});
  for (int swing = 1; swing <= swings; ++swing) {
    direction = TurnBack(direction, maxTurn);
    const float fade = fadeOut ? 1 - static_cast<float>(swing) / static_cast<float>(swings + 1) : 1;
    points.push_back(PerAxis(strength, direction) * fade);
  }
  points.push_back(Vec3{});
}

Vec3 TweenShake::Offset(float progress) const {
  if (points.size() < 2 || progress <= 0 || progress >= 1) return {};
  const float at = progress * static_cast<float>(points.size() - 1);
  const std::size_t segment = std::min(static_cast<std::size_t>(at), points.size() - 2);
  return Lerp(points[segment], points[segment + 1], at - static_cast<float>(segment));
}

}  // namespace glimmora
