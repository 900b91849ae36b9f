#pragma once
// The item icon of a piece: the whole piece in its default colour, scaled to fit a square with a
// margin and centred on it (backgrounds: the artboard's middle square, scaled down).
#include <filesystem>
#include <string>

#include "engine/gfx/Rect.h"
#include "tools/art/RsvgConvert.h"

namespace glimmora {

inline constexpr int kIconSize = 140;     // pixels, square: the grid shows icons at about 150 canvas units
inline constexpr int kIconContent = 126;  // the longer side of the piece in the icon

struct IconJob {
  std::filesystem::path workDir;
  std::filesystem::path iconFile;  // …/item_icon/<slot>/<slot>_<id>.png
  std::string svgText;             // the piece with its markers painted in the default colour
  IntRect bounds;                  // artboard pixels the piece covers
  bool thumbnail = false;          // show the artboard's middle square instead of the bounds
  float maxZoom = 1;               // small pieces are enlarged at most this much (the slot's iconMaxZoom)
  IntRect artboard;
};

// True when the icon was written.
bool BakeIcon(const IconJob& job, const RsvgConvert& rsvg);

}  // namespace glimmora
