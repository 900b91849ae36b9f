#pragma once
// Picture work of the bake: trimming transparent borders, and splitting a recolourable layer
// into a colour mask and an ink picture.
//
// Why the split: compositing is linear in the colours painted, and the marker rules are linear
// in the swatch S (MarkerColours.h), so every pixel of a layer painted for swatch S is
//     P(S) = F + w ⊙ S        (premultiplied; alpha does not depend on S)
// where F is what the layer shows for a black swatch and w = P(white) − P(black). Two renders
// give F and w. The baker stores two pictures per layer: the colour mask C, drawn tinted with S,
// and the ink picture I (outlines, fixed colours, the shade's darkening and the highlight's
// lightening) drawn over it. With I's alpha a_I = a − max(w) and
//     C = w / (1 − a_I)   (alpha: max(w) / (1 − a_I)),   I = F (alpha a_I),
// "I over (S × C)" gives back exactly P(S) over any background, for every swatch, so a piece
// needs the same two pictures whatever the size of its palette.
#include "engine/gfx/Image.h"
#include "engine/gfx/Rect.h"

namespace glimmora {

// The smallest rectangle holding every pixel that is not fully transparent; empty when none is.
IntRect OpaqueBounds(const Image& image);

struct TintSplit {
  Image colour;  // white where the swatch shows as it is; tinted with the swatch when drawn
  Image ink;     // drawn untinted over the colour mask
};

// `onWhite` and `onBlack` are one layer rendered with the markers painted for a white and for a
// black swatch; they must have the same size.
TintSplit SplitByTint(const Image& onWhite, const Image& onBlack);

// `image` at 1/factor of its size, each pixel the average of a factor × factor block (pixels past
// the edge count as transparent, so the result covers ceil(size / factor) pixels). The colour
// mask is stored this way: its edges lie under the ink's outlines, so the ink keeps every detail
// sharp while the mask takes a quarter of the memory.
Image Shrink(const Image& image, int factor);

}  // namespace glimmora
