#include "engine/ui/CanvasPainter.h"

#include "engine/gfx/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiContext.h"

namespace glimmora {

Image CanvasPainter::Paint(Canvas& canvas, IntRect region) {
  const int width = static_cast<int>(canvas.screenSize.x), height = static_cast<int>(canvas.screenSize.y);
  list.Clear(width, height);
  canvas.Draw(list);
  if (!renderer) renderer.emplace(UiContext::Main().textures, width, height);
  if (renderer->Width() != width || renderer->Height() != height) renderer->Resize(width, height);
  renderer->Clear(kFrameBackground);
  renderer->Draw(list, region);
  return renderer->ReadTarget(region);
}

}  // namespace glimmora
