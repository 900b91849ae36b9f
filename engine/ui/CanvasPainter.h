#pragma once
// Pictures of what one canvas draws, painted apart from the screen: a canvas of a tree that is
// never shown (a booth where a picture is set up) can be photographed at any moment without a
// frame of the game showing it. A picture is painted a band of rows at a time, so its cost can be
// spread over frames. A painter keeps its draw list and its target from one picture to the next.
// Main thread only: it reads the main UI context's textures.
#include <optional>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Rect.h"
#include "engine/gfx/SoftwareRenderer.h"

namespace glimmora {

class Canvas;

class CanvasPainter {
 public:
  // Takes what `canvas` draws, as last laid out, for a picture of `region` (whole pixels from
  // the top left) over the frame's background, painted on the software renderer as a headless
  // frame is.
  void Start(Canvas& canvas, IntRect region);
  // Paints the next `rows` rows of the picture; true once all of it is painted.
  bool PaintRows(int rows);
  // The picture as premultiplied RGBA, or an empty one (with a log line) when its region is not
  // on the canvas's screen.
  Image Picture();

 private:
  DrawList list{0, 0};
  std::optional<SoftwareRenderer> renderer;  // made at the first picture, resized with the screen
  IntRect region;
  int paintedRows = 0;
};

}  // namespace glimmora
