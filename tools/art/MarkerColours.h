#pragma once
// The marker colours a recolourable piece is painted with, and what they become. A piece paints
// its main colour #ff00ff, its shade #b000b0 and its highlight #ff80ff; a colour variant turns
// them into the swatch S, S darkened by the shading's "shade of white" (channel by channel:
// S × shade) and S lightened towards white by the "highlight on black" (S + (1 − S) × highlight).
// Both rules are linear in S, which is what lets the baker keep one colour mask per layer and
// tint it at run time instead of storing a picture per colour (see PictureSplit.h).
#include <optional>
#include <string>
#include <string_view>

namespace glimmora {

struct Rgb {
  float r = 0, g = 0, b = 0;  // 0..1
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

// "#rrggbb" → colour; none for anything else.
std::optional<Rgb> ParseRgb(std::string_view text);
// "#rrggbb", each channel rounded to the nearest byte.
std::string RgbHex(Rgb colour);
// "rrggbbff": the form skeleton files write colours in.
std::string SkeletonHex(Rgb colour);

struct MarkerShading {
  Rgb shadeOfWhite;      // what the shade marker becomes on a white swatch
  Rgb highlightOnBlack;  // what the highlight marker becomes on a black swatch
};

// The three colours the markers become for one swatch.
struct MarkerPaint {
  Rgb main, shade, highlight;
};
MarkerPaint PaintFor(Rgb swatch, const MarkerShading& shading);

// True when the SVG text uses any marker colour (in any letter case).
bool HasMarkers(std::string_view svg);
// The SVG text with every marker colour replaced by `paint`.
std::string PaintMarkers(std::string_view svg, const MarkerPaint& paint);

}  // namespace glimmora
