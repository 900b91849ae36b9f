#pragma once
// Where photos get the screen from. The app installs a source that returns the frame its
// renderer has just drawn; photos ask for it from an end-of-frame wait, once the frame's draw
// list is complete. Tests install a source of their own.
#include <functional>

#include "engine/gfx/Image.h"

namespace glimmora {

class ScreenShot {
 public:
  using Source = std::function<Image()>;

  // Replaces the source; an empty one removes it.
  static void SetSource(Source source);
  // The whole screen as drawn this frame; an empty picture, with an error line, when no source
  // is installed or it could not read the screen.
  static Image Capture();
};

}  // namespace glimmora
