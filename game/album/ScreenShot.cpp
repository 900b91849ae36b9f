#include "game/album/ScreenShot.h"

#include "engine/core/Log.h"

namespace glimmora {
namespace {

ScreenShot::Source& CurrentSource() {
  static ScreenShot::Source source;
  return source;
}

}  // namespace

void ScreenShot::SetSource(Source source) { CurrentSource() = std::move(source); }

Image ScreenShot::Capture() {
  if (!CurrentSource()) {
    Log::Error("ScreenShot: no screen to capture (the app has not installed a source)");
    return {};
  }
  Image screen = CurrentSource()();
  if (screen.Empty()) Log::Error("ScreenShot: the screen could not be read");
  return screen;
}

}  // namespace glimmora
