/*
 * Paints a canvas into its own target in steps: Start takes the draw list and clears the region,
 * repeated PaintRows calls fill it from the top down, and Picture reads it back.
 */
#include "engine/ui/CanvasPainter.h"

#include <algorithm>

#include "engine/gfx/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiContext.h"

namespace glimmora {

void CanvasPainter::Start(Canvas& canvas, IntRect picture) {
  const int width = static_cast<int>(canvas.screenSize.x), height = static_cast<int>(canvas.screenSize.y);
  list.Clear(width, height);
  canvas.Draw(list);
  if (!renderer) renderer.emplace(UiContext::Main().textures, width, height);
  if (renderer->Width() != width || renderer->Height() != height) renderer->Resize(width, height);
  renderer->Clear(kFrameBackground, picture);  // only the picture's part is painted and read
  region = picture;
  paintedRows = 0;
}

bool CanvasPainter::PaintRows(int rows) {
  // The last band is cut to the rows left: a picture 100 rows high asked for 40 at a time is
  // painted as 40, 40 and 20.
  const int band = std::min(rows, region.height - paintedRows);
  if (band > 0) renderer->Draw(list, {region.x, region.y + paintedRows, region.width, band});
  paintedRows += std::max(band, 0);
  return paintedRows >= region.height;
}

Image CanvasPainter::Picture() { return renderer ? renderer->ReadTarget(region) : Image{}; }

}  // namespace glimmora
