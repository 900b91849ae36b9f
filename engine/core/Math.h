#pragma once
// Small value types shared by the whole engine: 2D/3D vectors, RGBA colours and the 4x4 affine
// matrix that places a node in the world.
#include <cmath>
#include <limits>

namespace glimmora {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;

struct Vec2 {
  float x = 0, y = 0;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr bool operator==(Vec3, Vec3) = default;
};

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
  friend constexpr Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
  friend constexpr Color operator*(Color p, float s) { return {p.r * s, p.g * s, p.b * s, p.a * s}; }
  friend constexpr bool operator==(Color, Color) = default;
};

// a + b, held at the int limits instead of overflowing: stored counters stop at the top.
constexpr int SaturatingAdd(int a, int b) {
  if (b > 0 && a > std::numeric_limits<int>::max() - b) return std::numeric_limits<int>::max();
  if (b < 0 && a < std::numeric_limits<int>::min() - b) return std::numeric_limits<int>::min();
  return a + b;
}

constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr Color Lerp(Color a, Color b, float t) { return a + (b - a) * t; }

// Column-major affine transform; m[column][row]. Only rotation, scale and translation are ever
// composed into it, so the inverse below is the affine one.
struct Mat4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Mat4 Identity() { return {}; }

  static Mat4 Translation(Vec3 t) {
    Mat4 r;
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    return r;
  }

  static Mat4 Scale(Vec3 s) {
    Mat4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
  }

  // Euler angles in degrees, applied about Z first, then X, then Y (the usual order for a
  // screen whose Y axis is up and whose viewer looks along +Z). A 180° turn about Y mirrors.
  static Mat4 Rotation(Vec3 eulerDegrees) {
    const float x = eulerDegrees.x * kDegToRad, y = eulerDegrees.y * kDegToRad, z = eulerDegrees.z * kDegToRad;
    const float cx = std::cos(x), sx = std::sin(x), cy = std::cos(y), sy = std::sin(y);
    const float cz = std::cos(z), sz = std::sin(z);
    Mat4 rx, ry, rz;
    rx.m[1][1] = cx; rx.m[1][2] = sx; rx.m[2][1] = -sx; rx.m[2][2] = cx;
    ry.m[0][0] = cy; ry.m[0][2] = -sy; ry.m[2][0] = sy; ry.m[2][2] = cy;
    rz.m[0][0] = cz; rz.m[0][1] = sz; rz.m[1][0] = -sz; rz.m[1][1] = cz;
    return ry * rx * rz;
  }

  static Mat4 TRS(Vec3 t, Vec3 eulerDegrees, Vec3 s) { return Translation(t) * Rotation(eulerDegrees) * Scale(s); }

  friend Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int c = 0; c < 4; ++c) {
      for (int row = 0; row < 4; ++row) {
        float sum = 0;
        for (int k = 0; k < 4; ++k) sum += a.m[k][row] * b.m[c][k];
        r.m[c][row] = sum;
      }
    }
    return r;
  }

  Vec3 TransformPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
  }

  Vec3 Position() const { return {m[3][0], m[3][1], m[3][2]}; }

  // Inverse of an affine matrix (upper 3x3 inverted by cofactors, translation carried along).
  Mat4 AffineInverse() const {
    const float a = m[0][0], b = m[1][0], c = m[2][0];
    const float d = m[0][1], e = m[1][1], f = m[2][1];
    const float g = m[0][2], h = m[1][2], i = m[2][2];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Mat4 r;
    if (std::fabs(det) < 1e-12f) return r;
    const float inv = 1.0f / det;
    r.m[0][0] = (e * i - f * h) * inv; r.m[1][0] = (c * h - b * i) * inv; r.m[2][0] = (b * f - c * e) * inv;
    r.m[0][1] = (f * g - d * i) * inv; r.m[1][1] = (a * i - c * g) * inv; r.m[2][1] = (c * d - a * f) * inv;
    r.m[0][2] = (d * h - e * g) * inv; r.m[1][2] = (b * g - a * h) * inv; r.m[2][2] = (a * e - b * d) * inv;
    const Vec3 t = Position();
    r.m[3][0] = -(r.m[0][0] * t.x + r.m[1][0] * t.y + r.m[2][0] * t.z);
    r.m[3][1] = -(r.m[0][1] * t.x + r.m[1][1] * t.y + r.m[2][1] * t.z);
    r.m[3][2] = -(r.m[0][2] * t.x + r.m[1][2] * t.y + r.m[2][2] * t.z);
    return r;
  }
};

}  // namespace glimmora
