#pragma once
// Which part of the screen the photo frame covers. The save screen centres its frame
// horizontally, so only the frame's size, its bottom edge and the canvas size are needed:
//   d = w, m = h (truncated)                    w × h: the frame in canvas units
//   x0 = (W - d) × 0.5 × tw / W                 W × H: the canvas in canvas units
//   y0 = vy × H × th / H                        tw × th: the capture in pixels
//   bw = d × tw / W,  bh = m × tw / W           vy: the frame's bottom edge, 0 at the screen's
//                                                   bottom, 1 at its top
// each truncated toward zero. The height uses the horizontal scale too: the canvas keeps the
// screen's proportions, so both scales are the same.
#include "engine/core/Math.h"
#include "engine/gfx/Rect.h"

namespace glimmora {

struct PhotoCrop {
  int d = 0;  // the frame's width and height in whole canvas units
  int m = 0;
  int x0 = 0;  // the crop's left edge, in pixels from the capture's left
  int y0 = 0;  // its bottom edge, in pixels from the capture's bottom
  int bw = 0;  // its size in pixels
  int bh = 0;
};

PhotoCrop CropForFrame(Vec2 frameSize, Vec2 canvasSize, int captureWidth, int captureHeight, float viewportY);

// The crop as a region of a capture `captureHeight` pixels high, rows counted from the top: the
// part of the screen a photo paints and reads.
IntRect CaptureRegion(const PhotoCrop& crop, int captureHeight);

}  // namespace glimmora
