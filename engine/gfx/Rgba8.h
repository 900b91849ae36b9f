#pragma once
// Colours as the 8-bit RGBA bytes that pixels and backends store.
#include <algorithm>
#include <cstdint>

#include "engine/core/Math.h"

namespace glimmora {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend constexpr bool operator==(Rgba8, Rgba8) = default;
};

// 0..1, with anything below (or not a number) as 0.
inline float ClampUnit(float value) { return value > 0.0f ? std::min(value, 1.0f) : 0.0f; }

inline std::uint8_t UnitToByte(float value) { return static_cast<std::uint8_t>(ClampUnit(value) * 255.0f + 0.5f); }

// Straight bytes of a colour, channels clamped to 0..1.
inline Rgba8 StraightRgba8(Color c) { return {UnitToByte(c.r), UnitToByte(c.g), UnitToByte(c.b), UnitToByte(c.a)}; }

// Premultiplied bytes of a straight colour, channels clamped to 0..1.
inline Rgba8 PremultipliedRgba8(Color c) {
  const float a = ClampUnit(c.a);
  return {UnitToByte(ClampUnit(c.r) * a), UnitToByte(ClampUnit(c.g) * a), UnitToByte(ClampUnit(c.b) * a),
          UnitToByte(a)};
}

}  // namespace glimmora
