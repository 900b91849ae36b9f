#pragma once
// Vectors and rectangles read along one axis (0: x, 1: y), so code that treats both axes alike
// is written once.
#include "engine/core/Math.h"
#include "engine/gfx/Rect.h"

namespace glimmora {

inline float& Along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float Along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float StartOf(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
inline float SizeOf(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

}  // namespace glimmora
