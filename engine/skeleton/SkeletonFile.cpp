/*
 * Turns a hex colour string into four channels from 0 to 1, reading two digits for each.
 */
#include "engine/skeleton/SkeletonFile.h"

#include <charconv>

namespace glimmora {

std::optional<Color> ParseHexColor(std::string_view text) {
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < text.size() / 2; ++i) {
    unsigned value = 0;
    const char* first = text.data() + i * 2;
    const auto [end, error] = std::from_chars(first, first + 2, value, 16);
    // from_chars stops at a bad digit without an error, so "fg" would read as 15; comparing the
    // end refuses it.
    if (error != std::errc() || end != first + 2) return std::nullopt;
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace glimmora
