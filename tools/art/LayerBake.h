#pragma once
// Baking one layer of one piece into trimmed, atlas-ready pictures. A coarse render of the whole
// artboard finds roughly where the layer draws; a render of that window finds exactly where; the
// pictures are then rendered (or, for a recolourable layer, split) at exactly that window, so no
// full-size picture is ever decoded or encoded.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/gfx/Rect.h"
#include "tools/art/MarkerColours.h"
#include "tools/art/RsvgConvert.h"

namespace glimmora {

// A stored picture and where it sits on the artboard.
struct BakedPicture {
  std::string name;           // file name without extension, the atlas picture's name
  std::string picture;        // the atlas picture it shows: its own name, or an identical earlier one's
  int width = 0, height = 0;  // stored pixels
  Rect place;                 // artboard pixels (the stored picture is scaled to fill it)
};

struct LayerJob {
  std::filesystem::path workDir;              // for the job's temporary files
  std::filesystem::path partsDir;             // where the pictures go
  std::string pictureStem;                    // "hair_4__hairFront"
  std::string svgText;                        // the whole piece
  std::filesystem::path stylesheet;           // hides the piece's other layers; empty: none
  float scale = 1;                            // stored pixels per artboard pixel
  int artboardWidth = 0, artboardHeight = 0;  // artboard pixels; nothing outside is kept
  int centreLine = 0;                         // artboard x of the body's centre line
  // With a shading: the layer is recolourable and becomes a colour mask plus an ink picture.
  std::optional<MarkerShading> shading;
  int colourMaskReduction = 1;  // the colour mask is stored at 1/n of the ink's scale
};

struct BakedLayer {
  bool ok = false;
  std::optional<BakedPicture> ink;     // the layer itself, or its fixed part when recolourable
  std::optional<BakedPicture> colour;  // the tinted mask of a recolourable layer
  IntRect bounds;                      // artboard pixels the layer covers; empty when it draws nothing
  IntRect leftBounds;                  // the same for what it draws left of the centre line
};

BakedLayer BakeLayer(const LayerJob& job, const RsvgConvert& rsvg);

}  // namespace glimmora
