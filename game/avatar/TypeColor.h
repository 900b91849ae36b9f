#pragma once
// The palette swatches, stored as their numbers. Each name after the underscore is the swatch's
// colour in hexadecimal digits; `_default` is the piece's own colour. A piece's colour id is the
// position of its swatch in the slot's colour set, not this value. `_ff8b54a` carries seven
// digits as authored.
#include <array>
#include <string_view>

namespace glimmora {

enum class TypeColor {
  _default = 0,
  _fffffd,
  _ffd05a,
  _ff8b54a,
  _c83f45,
  _fe97b8,
  _826bd1,
  _acdb67,
  _337949,
  _61d6b0,
  _35a3cc,
  _7f4838,
  _464646,
  _ffa3a2,
  _f67775,
  _a4242b,
  _b43b26,
  _a24955,
  _79ba4a,
  _681b27,
  _4d2d80,
  _4c2a4a,
  _9181a4,
  _ffcd85,
  _93351d,
  _5e0912,
  _934472,
  _30205b,
  _345423,
  _00381c,
  _156262,
  _00496c,
  _2e1510,
  _221d25,
  _c35a33,
  _832332,
  _ffe883,
  _db3e57,
  _a05ad8,
  _4b2a59,
};

inline constexpr int kTypeColorCount = 40;

inline constexpr std::array<std::string_view, kTypeColorCount> kTypeColorNames{
    "_default", "_fffffd", "_ffd05a", "_ff8b54a", "_c83f45", "_fe97b8", "_826bd1", "_acdb67",
    "_337949", "_61d6b0", "_35a3cc", "_7f4838", "_464646", "_ffa3a2", "_f67775", "_a4242b",
    "_b43b26", "_a24955", "_79ba4a", "_681b27", "_4d2d80", "_4c2a4a", "_9181a4", "_ffcd85",
    "_93351d", "_5e0912", "_934472", "_30205b", "_345423", "_00381c", "_156262", "_00496c",
    "_2e1510", "_221d25", "_c35a33", "_832332", "_ffe883", "_db3e57", "_a05ad8", "_4b2a59",
};

constexpr std::string_view TypeColorName(TypeColor color) { return kTypeColorNames[static_cast<int>(color)]; }

}  // namespace glimmora
