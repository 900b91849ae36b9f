#pragma once
// A colour with 8-bit channels (0..255, straight alpha), as style assets author it.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/io/Json.h"

namespace glimmora {

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  // Each channel divided by 255.
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  friend bool operator==(const Color32&, const Color32&) = default;
};
GLIMMORA_RECORD(Color32, r, g, b, a)

}  // namespace glimmora
