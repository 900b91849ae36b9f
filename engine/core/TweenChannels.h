#pragma once
// The numbers one tween animates, up to four: a float, a Vec2, a Vec3 or a Color, laid out in
// order. One layout lets every kind of tween share the same interpolation.
#include "engine/core/Math.h"

namespace glimmora {

struct TweenChannels {
  float v[4] = {};
};

inline TweenChannels ToChannels(float value) { return {{value}}; }
inline TweenChannels ToChannels(Vec2 value) { return {{value.x, value.y}}; }
inline TweenChannels ToChannels(Vec3 value) { return {{value.x, value.y, value.z}}; }
inline TweenChannels ToChannels(Color value) { return {{value.r, value.g, value.b, value.a}}; }

template <class T>
T FromChannels(const TweenChannels& c);
template <>
inline float FromChannels<float>(const TweenChannels& c) { return c.v[0]; }
template <>
inline Vec2 FromChannels<Vec2>(const TweenChannels& c) { return {c.v[0], c.v[1]}; }
template <>
inline Vec3 FromChannels<Vec3>(const TweenChannels& c) { return {c.v[0], c.v[1], c.v[2]}; }
template <>
inline Color FromChannels<Color>(const TweenChannels& c) { return {c.v[0], c.v[1], c.v[2], c.v[3]}; }

}  // namespace glimmora
