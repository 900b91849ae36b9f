#pragma once
// Screenshots: what a renderer has drawn this frame, whole or cropped, as a picture or PNG bytes.
// Take them at the end of a frame, after the draw list is drawn and before it is presented.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/gfx/Image.h"
#include "engine/gfx/Rect.h"
#include "engine/gfx/Renderer.h"

namespace glimmora {

// The whole target (premultiplied RGBA); empty, with a log line, when it cannot be read.
Image CaptureScreen(Renderer& renderer);
// The part of the target inside `region`; empty, with a log line, when nothing of it is on screen.
Image CaptureScreen(Renderer& renderer, IntRect region);
// The part inside `region` as PNG bytes; empty, with a log line, on failure.
std::vector<std::uint8_t> CaptureScreenPng(Renderer& renderer, IntRect region);

// Where the game's photos read the screen: the app installs a source that paints and reads the
// part of the frame just drawn inside the region it is given (whole pixels from the top left),
// so a photo costs the area it keeps; tests install one of their own. An empty source removes it.
using ScreenSource = std::function<Image(IntRect region)>;
void SetScreenSource(ScreenSource source);
const ScreenSource& CurrentScreenSource();

}  // namespace glimmora
