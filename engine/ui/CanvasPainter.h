#pragma once
// Pictures of what one canvas draws, painted apart from the screen: a canvas of a tree that is
// never shown (a booth where a picture is set up) can be photographed at any moment without a
// frame of the game showing it. A painter keeps its draw list and its target from one picture
// to the next. Main thread only: it reads the main UI context's textures.
#include <optional>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Rect.h"
#include "engine/gfx/SoftwareRenderer.h"

namespace glimmora {

class Canvas;

class CanvasPainter {
 public:
  // Paints what `canvas` draws, as last laid out, inside `region` (whole pixels from the top
  // left) over the frame's background, on the software renderer, as a headless frame is
  // painted; returns that part as premultiplied RGBA, or an empty picture (with a log line)
  // when the region is not on the canvas's screen.
  Image Paint(Canvas& canvas, IntRect region);

 private:
  DrawList list{0, 0};
  std::optional<SoftwareRenderer> renderer;  // made at the first picture, resized with the screen
};

}  // namespace glimmora
