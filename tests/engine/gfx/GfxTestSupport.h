#pragma once
// Small helpers shared by the graphics tests: solid pictures, pixel reads, an SDL software
// renderer over a memory surface, and writing pictures out for a person to look at.
#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/gfx/Image.h"
#include "engine/gfx/Rgba8.h"
#include "tests/testkit/WriteForInspection.h"

namespace glimmora::gfxtest {

inline Image SolidImage(int width, int height, Rgba8 premultiplied) {
  Image image(width, height);
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) std::memcpy(&image.pixels[i], &premultiplied, 4);
  return image;
}

inline Rgba8 PixelAt(const Image& image, int x, int y) {
  const std::uint8_t* p = image.Pixel(x, y);
  return {p[0], p[1], p[2], p[3]};
}

// The largest difference over the four channels.
inline int Difference(Rgba8 a, Rgba8 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// SDL's software renderer drawing into a surface in memory: no display needed.
class SdlSurfaceTarget {
 public:
  SdlSurfaceTarget(int width, int height)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
  ~SdlSurfaceTarget() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  SdlSurfaceTarget(const SdlSurfaceTarget&) = delete;
  SdlSurfaceTarget& operator=(const SdlSurfaceTarget&) = delete;

  SDL_Renderer* Renderer() const { return renderer; }

 private:
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

using testkit::WriteForInspection;

}  // namespace glimmora::gfxtest
