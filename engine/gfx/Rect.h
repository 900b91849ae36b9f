#pragma once
// Axis-aligned rectangles: Rect in (fractional) pixels or texture coordinates, IntRect in whole
// pixels for clipping. Both span [x, x + width) × [y, y + height); y grows downwards.
#include <algorithm>

namespace glimmora {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr float Right() const { return x + width; }
  constexpr float Bottom() const { return y + height; }
  friend constexpr bool operator==(Rect, Rect) = default;
};

struct IntRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr int Right() const { return x + width; }
  constexpr int Bottom() const { return y + height; }
  constexpr bool Empty() const { return width <= 0 || height <= 0; }
  friend constexpr bool operator==(IntRect, IntRect) = default;
};

// The overlap of two rectangles; empty (zero size) when they do not meet.
constexpr IntRect Intersect(IntRect a, IntRect b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.Right(), b.Right()), y1 = std::min(a.Bottom(), b.Bottom());
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace glimmora
