#pragma once
// Photos read the screen through the engine's screen source (engine/gfx/ScreenCapture.h), from
// an end-of-frame wait, once the frame's draw list is complete.
#include "engine/gfx/Image.h"
#include "engine/gfx/Rect.h"

namespace glimmora {

class ScreenShot {
 public:
  // The part of the screen inside `region` (pixels from the top left) as drawn this frame; an
  // empty picture, with an error line, when no source is installed or it could not read it.
  static Image Capture(IntRect region);
};

}  // namespace glimmora
