#include "game/album/PhotoCrop.h"

namespace glimmora {

PhotoCrop CropForFrame(Vec2 frameSize, Vec2 canvasSize, int captureWidth, int captureHeight, float viewportY) {
  const double W = canvasSize.x, H = canvasSize.y;
  const double tw = captureWidth, th = captureHeight;
  PhotoCrop crop;
  crop.d = static_cast<int>(frameSize.x);
  crop.m = static_cast<int>(frameSize.y);
  crop.x0 = static_cast<int>((W - crop.d) * 0.5 * tw / W);
  crop.y0 = static_cast<int>(viewportY * H * th / H);
  crop.bw = static_cast<int>(crop.d * tw / W);
  crop.bh = static_cast<int>(crop.m * tw / W);
  return crop;
}

IntRect CaptureRegion(const PhotoCrop& crop, int captureHeight) {
  // The crop counts rows from the bottom; the screen's rows run from the top.
  return {crop.x0, captureHeight - crop.y0 - crop.bh, crop.bw, crop.bh};
}

}  // namespace glimmora
