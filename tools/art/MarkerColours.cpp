/*
 * Converts colours between hex text and floats, and swaps the marker colours in SVG text for those
 * of a swatch. PaintFor works out the three replacements and PaintMarkers puts them in; both work
 * on plain text, without parsing the SVG.
 */
#include "tools/art/MarkerColours.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace glimmora {
namespace {

// Must stay in lower case, as EqualsIgnoringCase lowers only the text it searches, and in the
// order of `replacements` in PaintMarkers.
constexpr std::array<std::string_view, 3> kMarkers = {"#ff00ff", "#b000b0", "#ff80ff"};  // main, shade, highlight

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

bool EqualsIgnoringCase(std::string_view text, std::size_t at, std::string_view word) {
  if (at + word.size() > text.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i]) return false;
  }
  return true;
}

// Clamps first, so values outside 0..1 cannot yield more than two hex digits; 0.5 becomes 128.
int Byte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

}  // namespace

std::optional<Rgb> ParseRgb(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  float channels[3];
  for (int i = 0; i < 3; ++i) {
    const int high = HexDigit(text[1 + 2 * i]), low = HexDigit(text[2 + 2 * i]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = static_cast<float>(high * 16 + low) / 255;
  }
  return Rgb{channels[0], channels[1], channels[2]};
}

std::string RgbHex(Rgb colour) {
  // Seven characters and the terminating zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", Byte(colour.r), Byte(colour.g), Byte(colour.b));
  return text;
}

std::string SkeletonHex(Rgb colour) { return RgbHex(colour).substr(1) + "ff"; }

// With swatch 0.5, shade 0.7 and highlight 0.4, a channel gives 0.5, 0.35 and 0.5 + 0.5 × 0.4 =
// 0.7.
MarkerPaint PaintFor(Rgb swatch, const MarkerShading& shading) {
  const Rgb& shade = shading.shadeOfWhite;
  const Rgb& light = shading.highlightOnBlack;
  return {
      swatch,
      {swatch.r * shade.r, swatch.g * shade.g, swatch.b * shade.b},
      {swatch.r + (1 - swatch.r) * light.r, swatch.g + (1 - swatch.g) * light.g, swatch.b + (1 - swatch.b) * light.b}};
}

bool HasMarkers(std::string_view svg) {
  for (std::size_t at = 0; at < svg.size(); ++at) {
    for (std::string_view marker : kMarkers) {
      if (EqualsIgnoringCase(svg, at, marker)) return true;
    }
  }
  return false;
}

std::string PaintMarkers(std::string_view svg, const MarkerPaint& paint) {
  const std::array<std::string, 3> replacements = {RgbHex(paint.main), RgbHex(paint.shade), RgbHex(paint.highlight)};
  std::string out;
  // Exact, since a marker and its replacement are both seven characters long.
  out.reserve(svg.size());
  std::size_t at = 0;
  while (at < svg.size()) {
    bool replaced = false;
    for (std::size_t m = 0; m < kMarkers.size() && !replaced; ++m) {
      if (EqualsIgnoringCase(svg, at, kMarkers[m])) {
        out += replacements[m];
        // Steps past the marker in the source, so a swatch that itself equals a marker colour is
        // not replaced again.
        at += kMarkers[m].size();
        replaced = true;
      }
    }
    if (!replaced) out += svg[at++];
  }
  return out;
}

}  // namespace glimmora
