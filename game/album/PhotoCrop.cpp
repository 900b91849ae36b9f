#include "game/album/PhotoCrop.h"

#include "engine/core/Log.h"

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

Image CropCapture(const Image& capture, const PhotoCrop& crop) {
  // The crop counts rows from the bottom; the picture's rows run from the top.
  const int top = capture.height - crop.y0 - crop.bh;
  Image part = capture.Crop(crop.x0, top, crop.bw, crop.bh);
  if (part.width != crop.bw || part.height != crop.bh) {
    Log::Error("TakePhoto: the photo frame reaches outside the screen; the picture is cut to what is on screen");
  }
  return part;
}

}  // namespace glimmora
