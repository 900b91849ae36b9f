#pragma once
// The colours of the game's screens: soft pastels with a deep plum for text and shadows.
#include "engine/core/Math.h"

namespace glimmora {

// A colour written as 0xRRGGBB.
constexpr Color Hex(unsigned rgb, float alpha = 1) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

namespace palette {
inline constexpr Color kWhite = Hex(0xFFFFFF);
inline constexpr Color kPink = Hex(0xFF8DBE);
inline constexpr Color kPinkDeep = Hex(0xE8559A);
inline constexpr Color kLilac = Hex(0xB79CFF);
inline constexpr Color kLilacDeep = Hex(0x8B6AE6);
inline constexpr Color kMint = Hex(0x7FDCC0);
inline constexpr Color kMintDeep = Hex(0x36B38F);
inline constexpr Color kPlum = Hex(0x5E3B74);
inline constexpr Color kPlumDark = Hex(0x2E1A3D);
inline constexpr Color kTransparent = Hex(0xFFFFFF, 0);
}  // namespace palette

}  // namespace glimmora
