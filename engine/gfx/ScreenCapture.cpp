/*
 * Reads a renderer's target back as a picture or PNG bytes, and holds the one screen source the
 * program shares.
 */
#include "engine/gfx/ScreenCapture.h"

#include "engine/core/Log.h"

namespace glimmora {

Image CaptureScreen(Renderer& renderer) { return renderer.ReadTarget(); }

Image CaptureScreen(Renderer& renderer, IntRect region) { return renderer.ReadTarget(region); }

std::vector<std::uint8_t> CaptureScreenPng(Renderer& renderer, IntRect region) {
  const Image part = CaptureScreen(renderer, region);
  // ReadTarget already logs an empty result, so only a failed encode is logged below.
  if (part.Empty()) return {};
  std::vector<std::uint8_t> png = EncodePng(part);
  if (png.empty()) Log::Error("ScreenCapture: cannot encode the capture as PNG");
  return png;
}

namespace {
ScreenSource& MainScreenSource() {
  // Built on first call, so static initialisers elsewhere can use it.
  static ScreenSource source;
  return source;
}
}  // namespace

void SetScreenSource(ScreenSource source) { MainScreenSource() = std::move(source); }
// The reference stays valid, but a later SetScreenSource changes what it shows.
const ScreenSource& CurrentScreenSource() { return MainScreenSource(); }

}  // namespace glimmora
