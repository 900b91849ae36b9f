#pragma once
// Photos read the screen through the engine's screen source (engine/gfx/ScreenCapture.h), from
// an end-of-frame wait, once the frame's draw list is complete.
#include "engine/gfx/Image.h"

namespace glimmora {

class ScreenShot {
 public:
  // The whole screen as drawn this frame; an empty picture, with an error line, when no source
  // is installed or it could not read the screen.
  static Image Capture();
};

}  // namespace glimmora
