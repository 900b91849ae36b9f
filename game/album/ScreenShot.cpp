/*
 * Reads a region of the screen through the installed source; without a source, or when the read
 * fails, it logs an error and returns an empty picture.
 */
#include "game/album/ScreenShot.h"

#include "engine/core/Log.h"
#include "engine/gfx/ScreenCapture.h"

namespace glimmora {

Image ScreenShot::Capture(IntRect region) {
  const ScreenSource& source = CurrentScreenSource();
  if (!source) {
    Log::Error("ScreenShot: no screen to capture (the app has not installed a source)");
    return {};
  }
  Image screen = source(region);
  if (screen.Empty()) Log::Error("ScreenShot: the screen could not be read");
  return screen;
}

}  // namespace glimmora
