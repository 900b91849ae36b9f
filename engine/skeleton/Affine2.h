#pragma once
// A 2D affine transform: (x, y) → (a·x + b·y + tx, c·x + d·y + ty). Bones compose these rather
// than full 4×4 matrices: a skeleton is flat, and a frame composes hundreds of them.
#include <cmath>

#include "engine/core/Math.h"

namespace glimmora {

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1;
  float tx = 0, ty = 0;

  // Translate × rotate (degrees, counter-clockwise when y is up) × scale.
  static Affine2 TRS(float x, float y, float rotationDegrees, float scaleX, float scaleY) {
    const float cosine = std::cos(rotationDegrees * kDegToRad), sine = std::sin(rotationDegrees * kDegToRad);
    return {cosine * scaleX, -sine * scaleY, sine * scaleX, cosine * scaleY, x, y};
  }

  // The x/y part of a 4×4 matrix applied to points with z = 0.
  static Affine2 FromMat4(const Mat4& m) { return {m.m[0][0], m.m[1][0], m.m[0][1], m.m[1][1], m.m[3][0], m.m[3][1]}; }

  // As with matrices, (p * q)(v) = p(q(v)): q applies first.
  friend Affine2 operator*(const Affine2& p, const Affine2& q) {
    return {p.a * q.a + p.b * q.c, p.a * q.b + p.b * q.d, p.c * q.a + p.d * q.c, p.c * q.b + p.d * q.d,
            p.a * q.tx + p.b * q.ty + p.tx, p.c * q.tx + p.d * q.ty + p.ty};
  }

  Vec2 Apply(Vec2 v) const { return {a * v.x + b * v.y + tx, c * v.x + d * v.y + ty}; }
};

}  // namespace glimmora
